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
#include <functional>
#include <vector>

class QWidget;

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
// not listed are left out of the tree. The window's announcer is always its last child.
void setReadingOrder(QWidget* window, const std::vector<QObject*>& children);

// Tells the reader `text` at once, as a notification of `window` (which must be a window).
// Sighted players see nothing of it.
void announce(QWidget* window, const QString& text);

// Names `control` by the caption of the label beside it, less its colon: a box under
// "Selected:" reads "Selected".
void nameByCaption(QWidget* control, const QString& caption);

// Events for what a reader may have cached: a control's name or value, or a toggle's state.
void nameChanged(QObject* object);
void valueChanged(QObject* object, const QVariant& value);
void checkedChanged(QObject* object);

} // namespace accessibility
