// What a user sees cut or covered in a window: texts that do not fit their widget, and widgets standing
// over one another.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

namespace text_fits {

// Room a push button or a combo box needs around its text for its frame, and a combo box for its arrow.
inline constexpr int kButtonPadding = 8;
inline constexpr int kComboArrow = 20;

inline QString Name(const QWidget* widget) {
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QStringLiteral(" ") + name);
}

inline QString Cut(const QWidget* widget, const QString& text, QSize needed, QSize room) {
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(Name(widget), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The texts of one widget that do not fit it.
inline QStringList TextFaults(const QWidget* widget) {
    QStringList faults;
    const QFontMetrics metrics(widget->font());
    const auto check = [&](const QString& text, QSize needed, QSize room) {
        if (!text.isEmpty() && (needed.width() > room.width() || needed.height() > room.height()))
            faults << Cut(widget, text, needed, room);
    };
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (!label->wordWrap() && !label->text().isEmpty() && label->textFormat() != Qt::RichText)
            check(label->text(), metrics.size(Qt::TextShowMnemonic, label->text()),
                  label->contentsRect().size());
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        check(box->text(), box->sizeHint(), box->size());
    } else if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
        check(option->text(), option->sizeHint(), option->size());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
        check(button->text(), text + QSize(2 * kButtonPadding, kButtonPadding / 2), button->size());
        if (button->text().isEmpty() && !button->icon().isNull())
            check(QStringLiteral("<icon>"), button->iconSize(), button->size());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            check(combo->itemText(i),
                  metrics.size(0, combo->itemText(i)) +
                      QSize(kButtonPadding + kComboArrow, kButtonPadding / 2),
                  combo->size());
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        check(edit->text(), metrics.size(0, edit->text()) + QSize(kButtonPadding / 2, kButtonPadding / 2),
              edit->size());
        // An empty box still shows a line of text when typed in.
        check(QStringLiteral("<line>"), QSize(0, metrics.height() + kButtonPadding / 2), edit->size());
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            const QRect place = list->visualItemRect(item);
            const QSize text = QFontMetrics(item->font()).size(0, item->text());
            check(item->text(), text, QSize(list->viewport()->width(), place.height()));
            // Every item shows at once: the lists are short.
            if (!list->viewport()->rect().contains(place))
                faults << Cut(widget, item->text() + QStringLiteral(" (hidden)"), place.size(),
                              list->viewport()->size());
        }
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        check(group->title(), metrics.size(0, group->title()) + QSize(2 * kButtonPadding, 0), group->size());
    }
    return faults;
}

// Whether `widget` is drawn over its whole window: every ancestor up to it is visible.
inline bool Shown(const QWidget* widget) {
    return widget->isVisible() && !widget->size().isEmpty();
}

// The faults of every visible widget in `window`, its caption included: cut texts, and visible siblings that
// overlap (pictures painted under their own labels are children, not siblings, and are not counted).
inline QStringList WindowFaults(const QWidget* window) {
    QStringList faults;
    const QFontMetrics titleMetrics(QApplication::font());
    // The caption shares the title bar with the icon and three buttons, each about a line high.
    const int caption =
        titleMetrics.horizontalAdvance(window->windowTitle()) + 4 * (titleMetrics.height() + 6);
    if (!window->windowTitle().isEmpty() && caption > window->width())
        faults << QStringLiteral("caption \"%1\" needs %2, has %3")
                      .arg(window->windowTitle())
                      .arg(caption)
                      .arg(window->width());
    QList<const QWidget*> parents{window};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!Shown(widget) || widget->isWindow())
            continue;
        faults << TextFaults(widget);
        parents << widget;
    }
    for (const QWidget* parent : parents) {
        QList<const QWidget*> children;
        for (const QObject* object : parent->children())
            if (const auto* child = qobject_cast<const QWidget*>(object);
                child && Shown(child) && !child->isWindow())
                children << child;
        for (qsizetype i = 0; i < children.size(); ++i)
            for (qsizetype j = i + 1; j < children.size(); ++j)
                if (children[i]->geometry().intersects(children[j]->geometry()))
                    faults << QStringLiteral("%1 overlaps %2").arg(Name(children[i]), Name(children[j]));
    }
    return faults;
}

} // namespace text_fits

namespace text_fits {

// The application's font for the life of the object: what the desktop would give every window.
class ScopedApplicationFont {
public:
    explicit ScopedApplicationFont(double pointSize) : saved_(QApplication::font()) {
        if (pointSize > 0) {
            QFont font = saved_;
            font.setPointSizeF(pointSize);
            QApplication::setFont(font);
        }
    }
    ~ScopedApplicationFont() { QApplication::setFont(saved_); }
    ScopedApplicationFont(const ScopedApplicationFont&) = delete;
    ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

private:
    QFont saved_;
};

// The desktop's own font, and one twice as large as the common 9 points.
struct FontCase {
    const char* name;
    double pointSize; // 0 keeps the application's font
};
inline const FontCase kFontCases[] = {{"DefaultFont", 0}, {"LargeFont", 18}};

} // namespace text_fits
