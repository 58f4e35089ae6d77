#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

#include "printing/labels_per_record.h"
#include "printing/printing.h"
#include "settings/command_line.h"

namespace vorendo {

// --data: a data file whose rows print in place of the records of the label's
// book ("-": delimited text on standard input), and how it is read.
struct DataFileOptions {
    QString path;
    QString sheet;
    QString separator;
    bool firstLineNames = false;
};

// The print program's command line: what it asks for, settled before any
// file is read or any window is needed.
struct PrintOptions {
    QString pdf;                     // the PDF file to write, or empty
    QString printer;                 // the installed printer to print on, or empty
    bool checking = false;           // --check: go over the run, print nothing
    std::optional<PageRange> pages;  // none: every page
    int copies = 1;
    LabelsPerRecord perRecord;  // a count for every record
    // --labels-per-record-from: a column by its name or caption, found once
    // the label names its book; empty when not given.
    QString countColumn;
    std::optional<DataFileOptions> data;
    // --strict: nothing prints when any label would be left out or the check finds a problem.
    bool strict = false;
    // --leave-off: a label prints without an element that cannot be drawn, instead of not at all.
    IncompleteLabels incomplete = IncompleteLabels::LeftOut;
    // --any-paper: a printer without the label's page prints on what it has.
    bool anyPaper = false;
    // --report: where the run's JSON Lines go ("-": standard output); empty: none.
    QString report;
    // --report-key: the column, by name or caption, whose value each reported problem carries.
    QString reportKey;

    // Without windows: printing to a file or a named printer, or checking.
    bool headless() const { return checking || !pdf.isEmpty() || !printer.isEmpty(); }
};

// The options that take a value and the flags, for parseProgramArguments.
QStringList printValueOptions();
QStringList printFlagOptions();

// The options, or why the command line is refused (the program then ends
// with status 2 and its usage).
std::variant<PrintOptions, QString> printOptionsOf(const ProgramArguments& arguments);

// "--pages A-B" or "A", pages counted from 1; none when the text is no such range.
std::optional<PageRange> parsePagesOption(const QString& text);

}  // namespace vorendo
