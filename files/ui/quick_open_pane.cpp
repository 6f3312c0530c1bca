// The quick-open pane: its parts, their colours, the lists following each other and the width strip.
#include "files/ui/quick_open_pane.h"

#include "core/app_state.h"
#include "files/quick_open.h"
#include "platform/paint/qpainter_surface.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kGapTwips = 30;
constexpr int kFolderListHeightTwips = 2900;
constexpr int kCloseWidthTwips = 200;
constexpr int kCloseHeightTwips = 195;
constexpr int kCloseMarginTwips = 50;

constexpr Color kListBackground = 0x00DDFFFF; // light yellow
constexpr Color kDriveText = 0x00808000;      // dark cyan
constexpr Color kListText = 0x00800000;       // navy

constexpr int Pixels(int twips) {
    return twips / kTwipsPerPixel;
}

void Colour(QWidget* widget, Color background, Color text) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, ToQColor(background));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, ToQColor(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QString FolderCaption(const FolderEntry& entry) {
    return QString(entry.depth * 2, QLatin1Char(' ')) + entry.caption;
}

} // namespace

QuickOpenPane::QuickOpenPane(CoreState& core, std::function<QStringList()> drives, QWidget* parent)
    : QWidget(parent), barSearch(new QWidget(this)),
      cmdCloseSearch(new QPushButton(QStringLiteral("x"), barSearch)), drvSearch(new QComboBox(this)),
      dirSearch(new QListWidget(this)), lstSearch(new QListWidget(this)), pctSizeSearch(new QWidget(this)),
      core_(core), readDrives_(std::move(drives)) {
    setObjectName(QStringLiteral("pctSearch"));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    hide();
    BuildLists();
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { FolderChangedOnDisk(); });
    SetFolder(QString());
}

void QuickOpenPane::BuildLists() {
    barSearch->setObjectName(QStringLiteral("barSearch"));
    barSearch->setAutoFillBackground(true);
    QPalette title = barSearch->palette();
    // The toolkit does not tell the title-bar colour of the window manager; the active selection colour
    // is the one it gives for the same role.
    title.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    barSearch->setPalette(title);

    cmdCloseSearch->setObjectName(QStringLiteral("cmdCloseSearch"));
    QFont bold = cmdCloseSearch->font();
    bold.setBold(true);
    cmdCloseSearch->setFont(bold);
    cmdCloseSearch->setFixedSize(Pixels(kCloseWidthTwips), Pixels(kCloseHeightTwips));
    cmdCloseSearch->setFocusPolicy(Qt::NoFocus);
    connect(cmdCloseSearch, &QPushButton::clicked, this, [this] {
        if (CloseRequested)
            CloseRequested();
    });

    drvSearch->setObjectName(QStringLiteral("drvSearch"));
    Colour(drvSearch, kListBackground, kDriveText);
    drvSearch->installEventFilter(this);
    connect(drvSearch, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < drives_.size())
            SetFolder(drives_[index]);
    });

    dirSearch->setObjectName(QStringLiteral("dirSearch"));
    Colour(dirSearch, kListBackground, kListText);
    connect(dirSearch, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetFolder(item->data(Qt::UserRole).toString()); });

    lstSearch->setObjectName(QStringLiteral("lstSearch"));
    Colour(lstSearch, kListBackground, kListText);
    connect(lstSearch, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseFile(item); });
    // Moving through the list with the arrows opens nothing; Enter opens the file under the cursor.
    lstSearch->installEventFilter(this);

    pctSizeSearch->setObjectName(QStringLiteral("pctSizeSearch"));
    pctSizeSearch->setCursor(Qt::SizeHorCursor);
    pctSizeSearch->installEventFilter(this);
    ShowDrives();
}

void QuickOpenPane::SetFolder(const QString& folder) {
    folder_ = ReadableFolderOr(folder, ReadableFolderOr(folder_, QDir::homePath()));
    if (watcher_.directories() != QStringList{folder_}) {
        if (!watcher_.directories().isEmpty())
            watcher_.removePaths(watcher_.directories());
        watcher_.addPath(folder_);
    }
    ShowFolders();
    ShowFiles();
    drvSearch->setCurrentIndex(static_cast<int>(drives_.indexOf(DriveOf(folder_, drives_))));
}

void QuickOpenPane::ShowDrives() {
    const QStringList drives = readDrives_ ? readDrives_() : QStringList();
    if (drives == drives_ && drvSearch->count() == drives.size())
        return;
    drives_ = drives;
    drvSearch->clear();
    drvSearch->addItems(drives_);
    drvSearch->setCurrentIndex(static_cast<int>(drives_.indexOf(DriveOf(folder_, drives_))));
}

void QuickOpenPane::ShowFolders() {
    dirSearch->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const FolderEntry& entry : FolderEntries(folder_)) {
        auto* item = new QListWidgetItem(entry.open ? open : closed, FolderCaption(entry), dirSearch);
        item->setData(Qt::UserRole, entry.path);
        if (entry.path == folder_)
            dirSearch->setCurrentItem(item);
    }
}

void QuickOpenPane::ChooseFile(const QListWidgetItem* item) {
    if (item && FileChosen)
        FileChosen(folder_, item->text());
}

void QuickOpenPane::ShowFiles() {
    const QString current = lstSearch->currentItem() ? lstSearch->currentItem()->text() : QString();
    lstSearch->clear();
    lstSearch->addItems(ScoreFilesIn(folder_));
    // Reading the list again keeps the user's place in it.
    const QList<QListWidgetItem*> kept = lstSearch->findItems(current, Qt::MatchExactly);
    if (!current.isEmpty() && !kept.isEmpty())
        lstSearch->setCurrentItem(kept.constFirst());
}

void QuickOpenPane::FolderChangedOnDisk() {
    // A folder removed meanwhile gives way to its nearest readable parent, as SetFolder does.
    if (!QFileInfo(folder_).isDir()) {
        QDir parent(folder_);
        while (!parent.exists() && parent.cdUp()) {
        }
        SetFolder(parent.path());
        return;
    }
    ShowFolders();
    ShowFiles();
}

void QuickOpenPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ShowFolders();
    ShowFiles();
}

void QuickOpenPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceParts();
}

void QuickOpenPane::PlaceParts() {
    const int strip = Pixels(kSizeStripWidthTwips);
    const int inner = width() - strip;
    barSearch->setGeometry(0, 0, inner, Pixels(kTitleHeightTwips));
    cmdCloseSearch->move(barSearch->width() - cmdCloseSearch->width() - Pixels(kCloseMarginTwips),
                         (barSearch->height() - cmdCloseSearch->height()) / 2);
    const int driveTop = barSearch->height() + Pixels(kGapTwips);
    drvSearch->setGeometry(0, driveTop, inner, drvSearch->sizeHint().height());
    const int folderTop = drvSearch->geometry().bottom() + 1 + Pixels(kGapTwips);
    dirSearch->setGeometry(0, folderTop, inner, Pixels(kFolderListHeightTwips));
    const int fileTop = dirSearch->geometry().bottom() + 1 + Pixels(kGapTwips);
    lstSearch->setGeometry(0, fileTop, inner, std::max(0, height() - fileTop));
    pctSizeSearch->setGeometry(inner, 0, strip, height());
}

bool QuickOpenPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == drvSearch && event->type() == QEvent::FocusIn) {
        core_.EditFocus = false;
        ShowDrives();
    }
    if (watched == lstSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseFile(lstSearch->currentItem());
            return true;
        }
    }
    if (watched == pctSizeSearch && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            ReleaseSizeStrip(mouse->position().toPoint().x());
    }
    return QWidget::eventFilter(watched, event);
}

void QuickOpenPane::ReleaseSizeStrip(int x) {
    widthTwips_ = std::max(kMinimumWidthTwips, widthTwips_ + x * kTwipsPerPixel);
    QCoreApplication::processEvents();
    if (WidthChanged)
        WidthChanged();
}
