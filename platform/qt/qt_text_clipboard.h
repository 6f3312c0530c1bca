// The system clipboard through Qt.
#pragma once

#include "platform/text_clipboard.h"

class QtTextClipboard : public TextClipboard {
public:
    QString Text() override;
    void SetText(const QString& text) override;
};
