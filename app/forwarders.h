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

// What every forwarder holds: the slot whose service of the moment each call goes to.
template <typename Service> class Forwarding : public Service {
public:
    // Keeps the slot, not the service in it, so wiring another service needs no new forwarder and
    // scopes already built follow the change. The slot must outlive the forwarder and stay at the
    // same address.
    explicit Forwarding(const Wired<Service>& slot) : slot_(slot) {}

protected:
    // Read anew at each call. Storing the service itself instead would leave the early-built
    // scopes calling the null object after the window is wired.
    const Wired<Service>& slot_;
};

// A pure virtual function added to the interface and not passed on here leaves the class abstract,
// which the compiler reports where one is created. A function with a default body gives no such
// warning, so compare this list with the interface after each change.
template <> class Forwarder<SettingsSource> final : public Forwarding<SettingsSource> {
public:
    using Forwarding::Forwarding;
    LooseValue ExtractParamètre(int index) override { return slot_->ExtractParamètre(index); }
    void ChangeParamètre(int index, const QString& value) override { slot_->ChangeParamètre(index, value); }
    QString ExtraParamètre(int index) override { return slot_->ExtraParamètre(index); }
    // The caller's error string is handed on by reference, so the text set by the wired source
    // arrives together with its result.
    bool ReplaceAllParamètres(const QStringList& fields, QString& error) override {
        return slot_->ReplaceAllParamètres(fields, error);
    }
};

template <> class Forwarder<MainView> final : public Forwarding<MainView> {
public:
    using Forwarding::Forwarding;
    void SetCaption(const QString& caption) override { slot_->SetCaption(caption); }
    void SetStatusPanel(int panel, const QString& text) override { slot_->SetStatusPanel(panel, text); }
    void SetTempoLabel(const QString& text) override { slot_->SetTempoLabel(text); }
    // The exit steps read the volume label, and the quick-open state below, back through these
    // functions. The main window must therefore still be wired when CloseMainWindow runs, or the
    // null object's answers would be written to the settings.
    QString VolumeLabel() const override { return slot_->VolumeLabel(); }
    void SetVolumeLabel(const QString& text) override { slot_->SetVolumeLabel(text); }
    bool QuickOpenVisible() const override { return slot_->QuickOpenVisible(); }
    void ShowQuickOpen(bool visible) override { slot_->ShowQuickOpen(visible); }
    QString QuickOpenFolder() const override { return slot_->QuickOpenFolder(); }
    void SetQuickOpenFolder(const QString& folder) override { slot_->SetQuickOpenFolder(folder); }
    // The import commands call this whether or not there is a window; with none wired, the call
    // ends in the null view.
    void RedrawScore() override { slot_->RedrawScore(); }
    void ProcessEvents() override { slot_->ProcessEvents(); }
    void ShowWaitLabel(const QString& text) override { slot_->ShowWaitLabel(text); }
    void HideWaitLabel() override { slot_->HideWaitLabel(); }
};

// The editor's scope takes this forwarder while the slot still holds its null object. The score
// view wired later then receives the calls with no change to the scope.
template <> class Forwarder<CursorView> final : public Forwarding<CursorView> {
public:
    using Forwarding::Forwarding;
    void MoveEditBox(int left, int top) override { slot_->MoveEditBox(left, top); }
    void ShowEditBox(bool visible) override { slot_->ShowEditBox(visible); }
    void FocusEditBox() override { slot_->FocusEditBox(); }
    void PaintEditBox() override { slot_->PaintEditBox(); }
    void ClearEditBox() override { slot_->ClearEditBox(); }
    void StartBlinkTimer() override { slot_->StartBlinkTimer(); }
    // The size is asked of the view at each call and not kept here, so a resized view answers with
    // its present width.
    int ViewWidth() const override { return slot_->ViewWidth(); }
    int ViewHeight() const override { return slot_->ViewHeight(); }
    void SetScrollValue(int value) override { slot_->SetScrollValue(value); }
    void SetScrollMaximum(int maximum) override { slot_->SetScrollMaximum(maximum); }
    void SetPositionSlider(int value) override { slot_->SetPositionSlider(value); }
    void PopUpEditionMenu() override { slot_->PopUpEditionMenu(); }
    // Both record numbers go on as given: their order and range are not checked here.
    void FrameSelection(int firstRecord, int lastRecord) override {
        slot_->FrameSelection(firstRecord, lastRecord);
    }
    void NoteShown() override { slot_->NoteShown(); }
};

template <> class Forwarder<EditDialogs> final : public Forwarding<EditDialogs> {
public:
    using Forwarding::Forwarding;
    // The arguments reach the dialog unchanged, and nothing comes back: a caller cannot tell from
    // this call whether a dialog was opened.
    void ShowRangeDialog(int mode, int first, int last) override {
        slot_->ShowRangeDialog(mode, first, last);
    }
    void ShowBarDialog() override { slot_->ShowBarDialog(); }
};

// These calls return nothing, so an edit made in a dialog cannot be reported through them.
template <> class Forwarder<ScoreDialogs> final : public Forwarding<ScoreDialogs> {
public:
    using Forwarding::Forwarding;
    void ShowChordDialog() override { slot_->ShowChordDialog(); }
    void ShowTextDialog() override { slot_->ShowTextDialog(); }
    void ShowPropertiesDialog() override { slot_->ShowPropertiesDialog(); }
    void ShowSignatureDialog() override { slot_->ShowSignatureDialog(); }
};

// Unlike the other slots, this one starts with a working writer. A test that wires a failing one
// changes the outcome for every scope holding this forwarder.
template <> class Forwarder<FileWriter> final : public Forwarding<FileWriter> {
public:
    using Forwarding::Forwarding;
    // Ownership of the replacement passes to the caller. It comes from the writer wired when Begin
    // is called, and wiring another writer afterwards does not exchange a replacement already
    // begun.
    std::unique_ptr<FileReplacement> Begin(const QString& path, QString& error) override {
        return slot_->Begin(path, error);
    }
};

// The file scopes and the score view scope hold this forwarder, so ConnectEditCursor switches them
// all to the editor's cursor by wiring one slot, and the converter's Unwire takes them all off it
// again.
template <> class Forwarder<EditCursor> final : public Forwarding<EditCursor> {
public:
    using Forwarding::Forwarding;
    void SelectNote(int index, bool Show) override { slot_->SelectNote(index, Show); }
    void HideEditBox() override { slot_->HideEditBox(); }
};

template <> class Forwarder<RecentMenuView> final : public Forwarding<RecentMenuView> {
public:
    using Forwarding::Forwarding;
    // Slot, caption and visibility travel in one call, so an entry is updated as a whole.
    void ShowRecentEntry(int slot, const QString& caption, bool shown) override {
        slot_->ShowRecentEntry(slot, caption, shown);
    }
};

template <> class Forwarder<Choosers> final : public Forwarding<Choosers> {
public:
    using Forwarding::Forwarding;
    // The values are passed by reference, not copied, so what the chooser changes in them is seen
    // by the caller.
    FontDialogOutcome ChooseFontDialog(FontDialogValues& values) override {
        return slot_->ChooseFontDialog(values);
    }
    // The optional is returned untouched; an empty one means that no colour was chosen, and
    // callers must test for it.
    std::optional<int32_t> ChooseColour(int32_t colour) override { return slot_->ChooseColour(colour); }
};

template <> class Forwarder<TextClipboard> final : public Forwarding<TextClipboard> {
public:
    using Forwarding::Forwarding;
    // Nothing is kept here: each paste asks the wired clipboard for its text of that moment.
    QString Text() override { return slot_->Text(); }
    void SetText(const QString& text) override { slot_->SetText(text); }
};
