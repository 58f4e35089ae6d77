#include "settings/messages.h"

const QVector<MessageText>& allMessages() {
    static const QVector<MessageText> messages{
        msg::MSG000, msg::MSG001, msg::MSG002,      msg::MSG003,         msg::MSG004, msg::MSG005, msg::MSG006,
        msg::MSG007, msg::MSG008, msg::MSG009,      msg::MSG009FullStop, msg::MSG010, msg::MSG011, msg::MSG012,
        msg::MSG013, msg::MSG014, msg::MSG014Title, msg::MSG016,         msg::MSG017, msg::MSG018, msg::MSG019,
        msg::MSG020, msg::MSG021, msg::MSG022,      msg::MSG023,         msg::MSG024, msg::MSG025, msg::MSG026,
        msg::MSG027, msg::MSG028, msg::MSG030,      msg::MSG031,         msg::MSG032, msg::MSG033, msg::MSG034,
    };
    return messages;
}
