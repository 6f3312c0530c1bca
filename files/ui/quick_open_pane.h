// The quick-open pane pctSearch: a title strip with its close button, the drive, folder and score-file
// lists, and the strip along the right edge that changes the pane's width.
#pragma once

#include <QFileSystemWatcher>
#include <QStringList>
#include <QWidget>
#include <functional>

struct CoreState;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class QuickOpenPane : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 2085;
    static constexpr int kMinimumWidthTwips = 1700;
    static constexpr int kTitleHeightTwips = 250;
    static constexpr int kSizeStripWidthTwips = 50;

    // `drives` gives the drive list's entries, read again each time the list takes the focus (a key
    // plugged in meanwhile appears); the folder starts at the home folder.
    QuickOpenPane(CoreState& core, std::function<QStringList()> drives, QWidget* parent = nullptr);

    // The width the pane wants, in twips; the main window gives it that width.
    int WidthTwips() const { return widthTwips_; }
    // The file list's folder.
    QString Folder() const { return folder_; }
    // Points the file list at `folder` (the home folder when it cannot be read) and the folder and drive
    // lists at the file list's folder.
    void SetFolder(const QString& folder);

    // The close button was clicked.
    std::function<void()> CloseRequested;
    // A file of the list was clicked: `name` inside `folder`.
    std::function<void(const QString& folder, const QString& name)> FileChosen;
    // The width strip was released: the main window places its panes again.
    std::function<void()> WidthChanged;

    QWidget* barSearch;
    QPushButton* cmdCloseSearch;
    QComboBox* drvSearch;
    QListWidget* dirSearch;
    QListWidget* lstSearch;
    QWidget* pctSizeSearch;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The lists are read again: files saved or removed while the pane was hidden show as they are.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLists();
    void ShowDrives();
    void ShowFolders();
    void ShowFiles();
    // The folder changed on disk: its subfolders and files read again.
    void FolderChangedOnDisk();
    // Hands the file of `item` (none for null) to FileChosen.
    void ChooseFile(const QListWidgetItem* item);
    // The title strip, the lists and the width strip follow the pane's size.
    void PlaceParts();
    // The width strip released `x` pixels from its left edge.
    void ReleaseSizeStrip(int x);

    CoreState& core_;
    std::function<QStringList()> readDrives_;
    QStringList drives_;
    QString folder_;
    // Watches folder_, so that a score saved into it (by this program or another) appears at once.
    QFileSystemWatcher watcher_;
    int widthTwips_ = kWidthTwips;
};
