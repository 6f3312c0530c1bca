// The system clipboard's text: where the text tabs are pasted from and copied to.
#pragma once

#include <QString>

class TextClipboard {
public:
    virtual ~TextClipboard() = default;
    virtual QString Text() = 0;
    virtual void SetText(const QString& text) = 0;
};

// Stands in where no clipboard is wired: nothing to paste, a copy goes nowhere.
class NoTextClipboard : public TextClipboard {
public:
    QString Text() override { return QString(); }
    void SetText(const QString&) override {}
};
