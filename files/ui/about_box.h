// The About box fAPropos: the banner, the version, the author, and the links to the web site and to the
// author's e-mail address.
#pragma once

#include "files/ui/tiled_window.h"

#include <QLabel>
#include <functional>

struct CoreState;

// A label that shows an address and opens it when clicked; without an address it is a plain label.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& address, const QString& tip, QWidget* parent);
    bool IsLink() const { return !address_.isEmpty(); }
    // Light yellow under the mouse, the window-text colour otherwise.
    void Highlight(bool on);
    std::function<void()> Clicked;

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString address_;
};

class fAPropos : public TiledWindow {
    Q_OBJECT
public:
    // The addresses shown (an empty one shows no link) and what a click on each does.
    struct Links {
        QString webSite;
        QString eMail;
        std::function<void()> openWebSite;
        std::function<void()> writeToAuthor;
    };
    fAPropos(QWidget* mainWindow, CoreState& core, Links links);

    // Opens the box over the main window: the edit box gives up the keyboard.
    void Open();

    LinkLabel* lblSite;
    LinkLabel* lblMail;
    QLabel* lblVersion;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void Closed(bool byButton) override;

private:
    CoreState& core_;
    Links links_;
};
