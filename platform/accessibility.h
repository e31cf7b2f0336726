#pragma once
// What a screen reader (Orca, or any reader on AT-SPI) sees of the game's own controls, and
// how the game tells it what happened.
//
// Qt gives its own widgets accessible interfaces; the controls of platform/widgets.h draw
// themselves, so they get theirs here: labels and counters as static text with a value,
// command buttons and locks as push and toggle buttons, reel cells as images, the header line
// as a status bar. A window may list its accessible children in reading order, leaving out
// what only decorates (the captions inside buttons, a lock's up face, the blink band).
//
// Everything here costs nothing while no reader listens: the interfaces are made only when
// asked for, and events are dropped at once.

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace accessibility {

// Installs the interfaces of the game's controls and windows. Only the first call does
// anything.
void install();

// Whether anything listens: a screen reader on the bus, or a test's update handler.
bool listening();

// An accessible object that is no widget: a list and its rows, or the announcer. Its
// accessible children are its child Nodes, in the order they were made.
class Node : public QObject {
    Q_OBJECT
public:
    Node(QObject* parent, QAccessible::Role role, std::function<QString()> name = {});

    QAccessible::Role role() const { return m_role; }
    QString name() const { return m_name ? m_name() : QString(); }
    void setName(std::function<QString()> name) { m_name = std::move(name); }
    // Where the node is on the screen, in global coordinates; by default its window's place.
    void setPlace(std::function<QRect()> place) { m_place = std::move(place); }
    QRect place() const;
    std::vector<Node*> nodes() const;

private:
    QAccessible::Role m_role;
    std::function<QString()> m_name;
    std::function<QRect()> m_place;
};

// The accessible children of `window`, in reading order: widgets and Nodes. Child widgets
// not listed are left out of the tree; a listed popup window (a menu) is in it while it shows.
// The window's announcer, in a status bar of its own, is always its last child.
void setReadingOrder(QWidget* window, const std::vector<QObject*>& children);

// Puts `child` into the reading order of `window` just after `after` (at the end when `after`
// is not in it).
void insertInReadingOrder(QWidget* window, QObject* child, QObject* after);

// Tells the reader `text` at once, as a notification of `window` (which must be a window).
// Sighted players see nothing of it.
void announce(QWidget* window, const QString& text);

// Tells the reader `text` once `window` is the active window: at once when it is (or when it
// is not shown at all), else when it is activated again, and at the latest after
// `deadlineMs`. What a side window's outcome, said as the focus comes back from it, needs:
// a reader speaks the window coming back and would cut off a message said before.
// `speaker` is the window whose announcer says it, `window` itself by default: a side window's
// message said by the main window is not read out after the side window's name (Orca says the
// dialog a notification is in before every one of them).
void announceWhenActive(QWidget* window, const QString& text, QWidget* speaker = nullptr,
                        int deadlineMs = 1500);
// The message still waiting for `window` to be active; empty when none waits.
QString pendingAnnouncement(const QWidget* window);

// A list that takes the keyboard focus and is read row by row: each row a Node, drawn by the
// window's own labels under the list (which takes no mouse and draws only its focus mark).
// Up, Down, Home and End move the current row, and the reader hears it.
class SpokenList : public QWidget {
    Q_OBJECT
public:
    SpokenList(QWidget* parent, std::function<QString()> name);
    QString name() const { return m_name ? m_name() : QString(); }
    Node* addRow(std::function<QString()> name, std::function<QRect()> place);
    std::vector<Node*> rows() const;
    int current() const { return m_current; }
    Node* currentNode() const;
    void setCurrent(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void tellCurrent();
    std::function<QString()> m_name;
    int m_current = -1;
};

// Names `control` by the caption of the label beside it, less its colon: a box under
// "Selected:" reads "Selected".
void nameByCaption(QWidget* control, const QString& caption);

// Labels `control` by `caption` through a relation, as a reader looks for the label of a box
// whose name is its value (a combo box on Linux): a hidden label with `control` as its buddy.
void labelBy(QWidget* control, const QString& caption);

// Events for what a reader may have cached: a control's name or text, or a toggle's state.
void nameChanged(QObject* object);
void textChanged(QObject* object, const QString& before, const QString& after);
void checkedChanged(QObject* object);

} // namespace accessibility
