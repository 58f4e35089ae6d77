/*
 * Gives access to a list of the message constants that is built on the first call and then shared.
 * Callers get a constant reference that stays valid while the program runs.
 */
#include "settings/messages.h"

const QVector<MessageText>& allMessages() {
    // A key does not identify one entry: bookCannotBeOpened and bookCannotBeOpenedFullStop both
    // carry MSG009.
    static const QVector<MessageText> messages{
        msg::fileError, msg::loadPictureTitle, msg::invalidInput,      msg::enterText,         msg::enterNewBookName, msg::bookNameTaken, msg::confirmBookDeletion,
        msg::editCaption, msg::createNewCaption, msg::bookCannotBeOpened,      msg::bookCannotBeOpenedFullStop, msg::saveAsTitle, msg::enterCode, msg::enterEan8Digits,
        msg::enterEan13Digits, msg::saveCurrentLabel, msg::saveCurrentLabelTitle, msg::enterBaseWidth,         msg::enterHeight, msg::enterStartAndEnd, msg::enterStep,
        msg::endMustBeGreater, msg::endMustBeSmaller, msg::enterAtLeastOneField,      msg::confirmElementDeletion,         msg::recordsSelected, msg::confirmLabelDeletion, msg::invalidPicture,
        msg::sizeCaption, msg::numberCaption, msg::importBookTitle,      msg::invalidFileType,         msg::wrongBookStructure, msg::noRecordsToImport, msg::noRecordSelected,
    };
    return messages;
}
