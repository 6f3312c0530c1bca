// The note chooser mNote: a letter, a sign, OK and Cancel; and the chooser that waits for its answer.
#pragma once

#include "brisforge/note_chooser.h"

#include <QWidget>

class QListWidget;
class QToolButton;

namespace brisforge {

class NoteWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoteWindow(QWidget* owner);

    QListWidget& Letters() { return *lstNote_; }
    QListWidget& Signs() { return *lstSup_; }
    QToolButton& OkButton() { return *ok_; }
    QToolButton& CancelButton() { return *cancel_; }

signals:
    // Once, with the chosen note or the empty text for a cancel.
    void Answered(const QString& chosenNoteText);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Answer(const QString& text);
    QString ChosenText() const;

    QListWidget* lstNote_;
    QListWidget* lstSup_;
    QToolButton* ok_;
    QToolButton* cancel_;
    bool answered_ = false;
};

// Shows mNote centred on the main window and lets events run until it answers.
class QtNoteChooser : public NoteChooser {
public:
    explicit QtNoteChooser(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }
    QString ChooseNote() override;

private:
    QWidget* owner_;
};

} // namespace brisforge
