#pragma once

#include <QImage>
#include <QLabel>

namespace vorendo {

// A country flag drawn for a language code ("IT", "EN", "SP", "DE", "FR",
// "RU"); an unknown code gives a grey field.
QImage drawFlag(const QString& languageCode, QSize size);

// A clickable flag picture with an optional single-line border.
class FlagPicture : public QLabel {
    Q_OBJECT
public:
    FlagPicture(const QString& tag, QWidget* parent = nullptr);

    const QString& tag() const { return tag_; }
    bool hasBorder() const { return frameShape() == QFrame::Box; }
    void setBorder(bool border);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString tag_;
};

}  // namespace vorendo
