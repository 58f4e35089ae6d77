#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cctype>
#include <memory>
#include <vector>

#include "a4_run.h"
#include "printing/pdf_file.h"
#include "printing/printing.h"

using namespace vorendo;

namespace {

// The outputs a run may be given.
enum class Output { Pdf, PdfInAMissingFolder, NoneChosen };

// A run of an A4 sheet of 3 × 8 filled boxes, two sheets, into a PDF.
struct RunCase {
    const char* name;
    bool registrationSheet;
    int copies;
    Output output;
    int cancelAfterLabels;  // 0: never
    RunOutcome::Status status;
    qint64 labels;
    qint64 pages;
    bool opened;
    bool pdfKept;
};

class PrintRunOutcomes : public testing::TestWithParam<RunCase> {};

TEST_P(PrintRunOutcomes, EndAsTheyShould) {
    const RunCase& c = GetParam();
    QTemporaryDir dir;
    LabelDocument document = a4Sheet3x8();
    document.appendElement(filledBox());
    PrintJob job = jobFrom(document);
    job.printCount = 2;
    if (c.registrationSheet) job.setMode(PrintMode::RegistrationSheet);
    PrintRun run(document, job, nullptr, [](const DrawingFailure&) {});

    const QString pdf = dir.filePath(c.output == Output::PdfInAMissingFolder ? "missing/run.pdf" : "run.pdf");
    const LanguageTable italian;
    // What the run told, in order: o opened, s started, p a label drawn.
    QString told;
    CancelToken cancel;
    RunControl control;
    control.cancel = &cancel;
    control.started = [&told] { told += u's'; };
    int drawn = 0;
    control.progress = [&](qint64, qint64) {
        if (!told.endsWith(u'p')) told += u'p';
        if (++drawn == c.cancelAfterLabels) cancel.cancel();
    };
    const RunOutcome outcome = run.print(
        {{1, 2}, c.copies},
        [&]() -> std::unique_ptr<PageSink> {
            told += u'o';
            if (c.output == Output::NoneChosen) return nullptr;
            return std::make_unique<PdfFile>(pdf, document, italian);
        },
        control);

    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.labels, c.labels);
    EXPECT_EQ(outcome.pages, c.pages);
    EXPECT_EQ(told.startsWith(u'o'), c.opened) << told.toStdString();
    // Drawing starts only once the output is open, and is told so first.
    if (c.pages > 0) {
        EXPECT_TRUE(told == QLatin1String("osp") || told == QLatin1String("os")) << told.toStdString();
    }
    EXPECT_EQ(QFile::exists(pdf), c.pdfKept);
    if (c.output == Output::PdfInAMissingFolder) {
        EXPECT_EQ(outcome.error,
                  QStringLiteral("Impossibile scrivere ") + pdf + QStringLiteral(": il file o la cartella non esiste"));
    }
}

const std::vector<RunCase> kRunCases{
    {"printed", false, 1, Output::Pdf, 0, RunOutcome::Status::Printed, 48, 2, true, true},
    {"copies", false, 3, Output::Pdf, 0, RunOutcome::Status::Printed, 144, 6, true, true},
    // Refused before any output is asked for: a file dialog would come for nothing.
    {"too large", false, 250'000, Output::Pdf, 0, RunOutcome::Status::TooLarge, 12'000'000, 0, false, false},
    {"no output chosen", false, 1, Output::NoneChosen, 0, RunOutcome::Status::NoOutput, 48, 0, true, false},
    {"output that cannot be opened", false, 1, Output::PdfInAMissingFolder, 0, RunOutcome::Status::OutputFailed, 48, 0,
     true, false},
    // Stopped at the next page; the PDF begun is dropped.
    {"cancelled", false, 1, Output::Pdf, 1, RunOutcome::Status::Cancelled, 48, 1, true, false},
    {"registration sheet", true, 2, Output::Pdf, 0, RunOutcome::Status::Printed, 1, 2, true, true},
};

INSTANTIATE_TEST_SUITE_P(Runs, PrintRunOutcomes, testing::ValuesIn(kRunCases),
                         [](const testing::TestParamInfo<RunCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

}  // namespace
