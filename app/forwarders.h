// The forwarders of the application's wired services: each passes every call on to the service its slot
// holds at the moment of the call.
#pragma once

#include "app/wired.h"
#include "core/edit_cursor.h"
#include "core/main_view.h"
#include "core/settings_source.h"
#include "editor/cursor_view.h"
#include "editor/dialog_commands.h"
#include "editor/edit_dialogs.h"
#include "files/recent_files.h"
#include "platform/atomic_file.h"
#include "platform/choosers.h"
#include "platform/text_clipboard.h"

// NOTE: every virtual function is passed on, those with a body of their own too: one left out would run
// the interface's default instead of the wired service's.

template <> class Forwarder<SettingsSource> final : public SettingsSource {
public:
    explicit Forwarder(const Wired<SettingsSource>& slot) : slot_(slot) {}
    LooseValue ExtractParamètre(int index) override { return slot_->ExtractParamètre(index); }
    void ChangeParamètre(int index, const QString& value) override { slot_->ChangeParamètre(index, value); }
    QString ExtraParamètre(int index) override { return slot_->ExtraParamètre(index); }
    bool ReplaceAllParamètres(const QStringList& fields, QString& error) override {
        return slot_->ReplaceAllParamètres(fields, error);
    }

private:
    const Wired<SettingsSource>& slot_;
};

template <> class Forwarder<MainView> final : public MainView {
public:
    explicit Forwarder(const Wired<MainView>& slot) : slot_(slot) {}
    void SetCaption(const QString& caption) override { slot_->SetCaption(caption); }
    void SetStatusPanel(int panel, const QString& text) override { slot_->SetStatusPanel(panel, text); }
    void SetTempoLabel(const QString& text) override { slot_->SetTempoLabel(text); }
    QString VolumeLabel() const override { return slot_->VolumeLabel(); }
    void SetVolumeLabel(const QString& text) override { slot_->SetVolumeLabel(text); }
    bool QuickOpenVisible() const override { return slot_->QuickOpenVisible(); }
    void ShowQuickOpen(bool visible) override { slot_->ShowQuickOpen(visible); }
    QString QuickOpenFolder() const override { return slot_->QuickOpenFolder(); }
    void SetQuickOpenFolder(const QString& folder) override { slot_->SetQuickOpenFolder(folder); }
    void RedrawScore() override { slot_->RedrawScore(); }
    void ProcessEvents() override { slot_->ProcessEvents(); }
    void ShowWaitLabel(const QString& text) override { slot_->ShowWaitLabel(text); }
    void HideWaitLabel() override { slot_->HideWaitLabel(); }

private:
    const Wired<MainView>& slot_;
};

template <> class Forwarder<CursorView> final : public CursorView {
public:
    explicit Forwarder(const Wired<CursorView>& slot) : slot_(slot) {}
    void MoveEditBox(int left, int top) override { slot_->MoveEditBox(left, top); }
    void ShowEditBox(bool visible) override { slot_->ShowEditBox(visible); }
    void FocusEditBox() override { slot_->FocusEditBox(); }
    void PaintEditBox() override { slot_->PaintEditBox(); }
    void ClearEditBox() override { slot_->ClearEditBox(); }
    void StartBlinkTimer() override { slot_->StartBlinkTimer(); }
    int ViewWidth() const override { return slot_->ViewWidth(); }
    int ViewHeight() const override { return slot_->ViewHeight(); }
    void SetScrollValue(int value) override { slot_->SetScrollValue(value); }
    void SetScrollMaximum(int maximum) override { slot_->SetScrollMaximum(maximum); }
    void SetPositionSlider(int value) override { slot_->SetPositionSlider(value); }
    void PopUpEditionMenu() override { slot_->PopUpEditionMenu(); }
    void FrameSelection(int firstRecord, int lastRecord) override {
        slot_->FrameSelection(firstRecord, lastRecord);
    }
    void NoteShown() override { slot_->NoteShown(); }

private:
    const Wired<CursorView>& slot_;
};

template <> class Forwarder<EditDialogs> final : public EditDialogs {
public:
    explicit Forwarder(const Wired<EditDialogs>& slot) : slot_(slot) {}
    void ShowRangeDialog(int mode, int first, int last) override {
        slot_->ShowRangeDialog(mode, first, last);
    }
    void ShowBarDialog() override { slot_->ShowBarDialog(); }

private:
    const Wired<EditDialogs>& slot_;
};

template <> class Forwarder<ScoreDialogs> final : public ScoreDialogs {
public:
    explicit Forwarder(const Wired<ScoreDialogs>& slot) : slot_(slot) {}
    void ShowChordDialog() override { slot_->ShowChordDialog(); }
    void ShowTextDialog() override { slot_->ShowTextDialog(); }
    void ShowPropertiesDialog() override { slot_->ShowPropertiesDialog(); }
    void ShowSignatureDialog() override { slot_->ShowSignatureDialog(); }

private:
    const Wired<ScoreDialogs>& slot_;
};

template <> class Forwarder<FileWriter> final : public FileWriter {
public:
    explicit Forwarder(const Wired<FileWriter>& slot) : slot_(slot) {}
    std::unique_ptr<FileReplacement> Begin(const QString& path, QString& error) override {
        return slot_->Begin(path, error);
    }

private:
    const Wired<FileWriter>& slot_;
};

template <> class Forwarder<EditCursor> final : public EditCursor {
public:
    explicit Forwarder(const Wired<EditCursor>& slot) : slot_(slot) {}
    void SelectNote(int index, bool Show) override { slot_->SelectNote(index, Show); }
    void HideEditBox() override { slot_->HideEditBox(); }

private:
    const Wired<EditCursor>& slot_;
};

template <> class Forwarder<RecentMenuView> final : public RecentMenuView {
public:
    explicit Forwarder(const Wired<RecentMenuView>& slot) : slot_(slot) {}
    void ShowRecentEntry(int slot, const QString& caption, bool shown) override {
        slot_->ShowRecentEntry(slot, caption, shown);
    }

private:
    const Wired<RecentMenuView>& slot_;
};

template <> class Forwarder<Choosers> final : public Choosers {
public:
    explicit Forwarder(const Wired<Choosers>& slot) : slot_(slot) {}
    FontDialogOutcome ChooseFontDialog(FontDialogValues& values) override {
        return slot_->ChooseFontDialog(values);
    }
    std::optional<int32_t> ChooseColour(int32_t colour) override { return slot_->ChooseColour(colour); }

private:
    const Wired<Choosers>& slot_;
};

template <> class Forwarder<TextClipboard> final : public TextClipboard {
public:
    explicit Forwarder(const Wired<TextClipboard>& slot) : slot_(slot) {}
    QString Text() override { return slot_->Text(); }
    void SetText(const QString& text) override { slot_->SetText(text); }

private:
    const Wired<TextClipboard>& slot_;
};
