#pragma once

#include <QDialog>

#include <optional>

class QListWidget;
class QPushButton;

namespace vorendo {

class LanguageTable;
class ProgramDirectory;

// "Apri Etichetta": the label files of the LABEL directory and, after them,
// of the folder a label was last saved into or opened from; or those of the
// directory of a file picked by browsing. A file can be deleted here.
class LabelChooser : public QDialog {
    Q_OBJECT
public:
    LabelChooser(const ProgramDirectory& directory, const LanguageTable& table, QWidget* parent = nullptr);

    // The path of the label file the person confirmed; none when cancelled.
    static std::optional<QString> choose(const ProgramDirectory& directory, const LanguageTable& table,
                                         QWidget* parent);

    const QString& listedDirectory() const { return listed_; }
    // The confirmed file's path.
    const QString& chosenPath() const { return chosen_; }

private:
    void fill();
    void browse();
    void deleteSelected();
    void accept() override;

    const LanguageTable& table_;
    QString listed_;
    QString alsoListed_;  // the last folder, when it is another
    QString chosen_;
    QListWidget* list_;
    QPushButton* confirm_;
    QPushButton* delete_;
};

}  // namespace vorendo
