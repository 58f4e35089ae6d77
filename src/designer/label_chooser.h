#pragma once

#include <QDialog>

#include <optional>

class LanguageTable;
class ProgramDirectory;
class QListWidget;
class QPushButton;

// "Apri Etichetta": the label files of the LABEL directory, or of the
// directory of a file picked by browsing; a file can be deleted here.
class LabelChooser : public QDialog {
    Q_OBJECT
public:
    LabelChooser(const ProgramDirectory& directory, const LanguageTable& table, QWidget* parent = nullptr);

    // The path of the label file the person confirmed; none when cancelled.
    static std::optional<QString> choose(const ProgramDirectory& directory, const LanguageTable& table,
                                         QWidget* parent);

    const QString& listedDirectory() const { return listed_; }
    const QString& chosenFile() const { return chosen_; }

private:
    void fill();
    void browse();
    void deleteSelected();
    void accept() override;

    const LanguageTable& table_;
    QString listed_;
    QString chosen_;
    QListWidget* list_;
    QPushButton* confirm_;
    QPushButton* delete_;
};
