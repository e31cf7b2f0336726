#include "platform/accessibility.h"

#include "platform/widgets.h"
#include "presentation/accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace accessibility {

namespace {

// The reading order of a window, kept as a child object of it, so it goes with the window.
class ReadingOrder : public QObject {
public:
    explicit ReadingOrder(QWidget* window) : QObject(window) {}
    std::vector<QPointer<QObject>> children;
};

ReadingOrder* readingOrderOf(const QWidget* window)
{
    if (!window)
        return nullptr;
    // A plain C++ cast: the holder has no meta-object of its own to cast by.
    for (QObject* o : window->children())
        if (auto* order = dynamic_cast<ReadingOrder*>(o))
            return order;
    return nullptr;
}

// The announcer of a window: a notification inside a status bar of its own, the window's last
// child. What it says is its name, and the one label inside it says the same, which is what a
// reader shows in braille. Inside a status bar, Orca speaks a notification by its text alone,
// without the word "notification" before every message.
Node* statusBarOf(QWidget* window)
{
    for (QObject* o : window->children())
        if (auto* n = qobject_cast<Node*>(o); n && n->role() == QAccessible::StatusBar)
            return n;
    return nullptr;
}

Node* announcerOf(QWidget* window)
{
    if (Node* bar = statusBarOf(window))
        for (Node* n : bar->nodes())
            if (n->role() == QAccessible::Notification)
                return n;
    auto* bar = new Node(window, QAccessible::StatusBar);
    auto* announcer = new Node(bar, QAccessible::Notification);
    auto* text = new Node(announcer, QAccessible::StaticText);
    text->setName([announcer] { return announcer->name(); });
    // No room on the screen: a reader reviewing the window does not come across it as a line.
    for (Node* n : {bar, announcer, text})
        n->setPlace([window] { return QRect(window->mapToGlobal(QPoint(0, 0)), QSize()); });
    return announcer;
}

// The accessible child `index` of a list of objects, and the place of `child` in it.
template <typename T> QAccessibleInterface* childIn(const std::vector<T*>& all, int index)
{
    if (index < 0 || index >= int(all.size()))
        return nullptr;
    return QAccessible::queryAccessibleInterface(all[size_t(index)]);
}

template <typename T> int indexIn(const std::vector<T*>& all, const QAccessibleInterface* child)
{
    for (size_t i = 0; i < all.size(); ++i)
        if (child && all[i] == child->object())
            return int(i);
    return -1;
}

// The Nodes among an object's children, in the order they were made.
std::vector<Node*> nodesOf(const QObject* parent)
{
    std::vector<Node*> out;
    for (QObject* o : parent->children())
        if (auto* n = qobject_cast<Node*>(o))
            out.push_back(n);
    return out;
}

QString captionOf(const Control* control)
{
    if (auto* label = qobject_cast<const Label*>(control))
        return label->caption();
    // A picture box with a caption inside it: the command buttons.
    if (auto* caption = control->findChild<Label*>(QString(), Qt::FindDirectChildrenOnly))
        return caption->caption();
    return QString();
}

// The game's controls. Each is a leaf of the tree: a caption inside a button is part of the
// button's name, not a child of its own.
//
// A counter is read-only: it has a text and no Value interface, since with one the bridge
// offers Increase and Decrease and answers every write of the value as done.
class ControlInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ControlInterface(Control* c) : QAccessibleWidget(c, QAccessible::StaticText) {}

    Control* control() const { return static_cast<Control*>(widget()); }
    Label* label() const { return qobject_cast<Label*>(widget()); }

    QAccessible::Role role() const override
    {
        switch (control()->accessibleKind()) {
        case Control::AccessibleKind::Button:
            return QAccessible::Button;
        // A check box: the checkable state of a push button does not reach AT-SPI.
        case Control::AccessibleKind::Toggle:
            return QAccessible::CheckBox;
        case Control::AccessibleKind::StatusBar:
            return QAccessible::StatusBar;
        case Control::AccessibleKind::Default:
            break;
        }
        return qobject_cast<ImageBox*>(widget()) ? QAccessible::Graphic : QAccessible::StaticText;
    }

    using QAccessibleTextInterface::text;
    QString text(QAccessible::Text t) const override
    {
        const Control* c = control();
        switch (t) {
        case QAccessible::Name: {
            if (!c->accessibleName().isEmpty())
                return c->accessibleName();
            if (c->hasAccessibleNameSource())
                return c->accessibleNameFromSource();
            // A picture with no words says what its tooltip says.
            const QString shown = shownText();
            return shown.isEmpty() ? c->toolTip() : shown;
        }
        case QAccessible::Value:
            return qobject_cast<const Label*>(c) ? shownText() : QString();
        case QAccessible::Description:
            return c->accessibleDescription();
        case QAccessible::Accelerator:
            return accelerator();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (control()->accessibleKind() == Control::AccessibleKind::Toggle) {
            s.checkable = true;
            s.checked = control()->accessibleChecked();
        }
        return s;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Text on the window reads as text: a reader's review of the screen reads what the
        // label shows, a counter's number among it.
        if (t == QAccessible::TextInterface && label() && !pressable())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Buttons and toggles are pressed; everything may take the focus when it can.
    QStringList actionNames() const override
    {
        QStringList names;
        if (pressable())
            names << (control()->accessibleKind() == Control::AccessibleKind::Toggle ? toggleAction()
                                                                                     : pressAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (pressable() && (name == pressAction() || name == toggleAction())) {
            // Pressed from the event loop, not inside the reader's call: a press that opens a
            // modal window (Double, the menu) would otherwise keep the reader waiting for its
            // answer until that window closed.
            QMetaObject::invokeMethod(control(), &Control::accessiblePress, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (pressable() && (name == pressAction() || name == toggleAction()) && !accelerator().isEmpty())
            return {accelerator()};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    // Read-only text: no selection, no cursor to move.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shownText();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }
    QRect characterRect(int offset) const override
    {
        const QString all = shownText();
        if (offset < 0 || offset >= all.size())
            return QRect();
        const QFontMetrics fm(label()->captionFont());
        const QRect line =
            QStyle::alignedRect(Qt::LeftToRight, label()->alignment(),
                                QSize(fm.horizontalAdvance(all), fm.height()), widget()->rect());
        const QRect r(line.left() + fm.horizontalAdvance(all.left(offset)), line.top(),
                      fm.horizontalAdvance(all.at(offset)), line.height());
        return QRect(widget()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QString all = shownText();
        for (int i = 0; i < all.size(); ++i)
            if (characterRect(i).contains(point))
                return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    bool pressable() const
    {
        const auto k = control()->accessibleKind();
        return k == Control::AccessibleKind::Button || k == Control::AccessibleKind::Toggle;
    }

    // What the control shows as text: its caption, less the marks of its access key where
    // the caption has one.
    QString shownText() const
    {
        const QString caption = captionOf(control());
        auto* label = qobject_cast<const Label*>(control());
        const bool mnemonic = !label || label->mnemonic();
        return mnemonic ? a11y::withoutMnemonic(caption) : caption;
    }

    // The access key of a button's caption, as the window takes it: Alt and the letter; or the
    // plain key the control was given (a lock's digit).
    QString accelerator() const
    {
        if (!pressable())
            return QString();
        if (!control()->accessibleShortcut().isEmpty())
            return control()->accessibleShortcut();
        auto* label = qobject_cast<const Label*>(control());
        if (label && !label->mnemonic())
            return QString();
        const QChar key = a11y::mnemonicOf(captionOf(control()));
        if (key.isNull())
            return QString();
        return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key.unicode())))
            .toString(QKeySequence::PortableText);
    }
};

// A window of the game: its children in reading order when it has one.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(QWidget* w)
        : QAccessibleWidget(w, qobject_cast<QDialog*>(w) ? QAccessible::Dialog : QAccessible::Window)
    {
    }

    int childCount() const override
    {
        if (!readingOrderOf(widget()))
            return QAccessibleWidget::childCount();
        return int(listed().size());
    }
    QAccessibleInterface* child(int index) const override
    {
        if (!readingOrderOf(widget()))
            return QAccessibleWidget::child(index);
        return childIn(listed(), index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!readingOrderOf(widget()))
            return QAccessibleWidget::indexOfChild(child);
        return indexIn(listed(), child);
    }

private:
    std::vector<QObject*> listed() const
    {
        std::vector<QObject*> out;
        for (const QPointer<QObject>& o : readingOrderOf(widget())->children) {
            // A popup of the window (its menu) is in the tree while it is open.
            auto* w = qobject_cast<QWidget*>(o.data());
            if (o && !(w && w->isWindow() && !w->isVisible()))
                out.push_back(o.data());
        }
        if (Node* bar = statusBarOf(widget()))
            out.push_back(bar);
        return out;
    }
};

class NodeInterface : public QAccessibleObject {
public:
    explicit NodeInterface(Node* n) : QAccessibleObject(n) {}
    Node* node() const { return static_cast<Node*>(object()); }

    QAccessible::Role role() const override { return node()->role(); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? node()->name() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (auto* list = qobject_cast<SpokenList*>(node()->parent())) {
            const bool current = list->currentNode() == node();
            s.focusable = s.selectable = true;
            s.selected = current;
            s.focused = current && list->hasFocus();
        }
        return s;
    }
    QRect rect() const override { return node()->place(); }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(node()->parent());
    }
    int childCount() const override { return int(node()->nodes().size()); }
    QAccessibleInterface* child(int index) const override { return childIn(node()->nodes(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return indexIn(node()->nodes(), child);
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QWindow* window() const override
    {
        QAccessibleInterface* p = parent();
        return p ? p->window() : nullptr;
    }
};

// A list a reader walks row by row: its rows are its Nodes.
class ListInterface : public QAccessibleWidget {
public:
    explicit ListInterface(SpokenList* list) : QAccessibleWidget(list, QAccessible::List) {}
    SpokenList* list() const { return static_cast<SpokenList*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? list()->name() : QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(list()->rows().size()); }
    QAccessibleInterface* child(int index) const override { return childIn(list()->rows(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return indexIn(list()->rows(), child);
    }
    QAccessibleInterface* focusChild() const override
    {
        Node* n = list()->currentNode();
        return n && list()->hasFocus() ? QAccessible::queryAccessibleInterface(n) : nullptr;
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (auto* node = qobject_cast<Node*>(object))
        return new NodeInterface(node);
    if (auto* list = qobject_cast<SpokenList*>(object))
        return new ListInterface(list);
    if (auto* control = qobject_cast<Control*>(object))
        return new ControlInterface(control);
    // The game's own windows; Qt's own window classes (message boxes, pickers) keep what Qt
    // gives them. Asked at the window's most derived class, so it is never too late.
    auto* w = qobject_cast<QWidget*>(object);
    if (w && w->isWindow() && className == QLatin1String(object->metaObject()->className()) &&
        !className.startsWith(u'Q'))
        return new WindowInterface(w);
    return nullptr;
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

bool listening()
{
    return QAccessible::isActive();
}

Node::Node(QObject* parent, QAccessible::Role role, std::function<QString()> name)
    : QObject(parent), m_role(role), m_name(std::move(name))
{
}

QRect Node::place() const
{
    if (m_place)
        return m_place();
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o))
            return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return QRect();
}

std::vector<Node*> Node::nodes() const
{
    return nodesOf(this);
}

void setReadingOrder(QWidget* window, const std::vector<QObject*>& children)
{
    ReadingOrder* order = readingOrderOf(window);
    if (!order)
        order = new ReadingOrder(window);
    order->children.assign(children.begin(), children.end());
    announcerOf(window); // made now, so the tree does not change under a reader later
    if (listening()) {
        QAccessibleEvent reorder(window, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

void insertInReadingOrder(QWidget* window, QObject* child, QObject* after)
{
    ReadingOrder* order = readingOrderOf(window);
    if (!order || !child)
        return;
    auto& all = order->children;
    auto at = std::find(all.begin(), all.end(), QPointer<QObject>(after));
    all.insert(at == all.end() ? at : at + 1, QPointer<QObject>(child));
}

void labelBy(QWidget* control, const QString& caption)
{
    if (!control || !control->parentWidget())
        return;
    // A sibling: Qt finds a widget's labels among its siblings.
    auto* label = new QLabel(caption, control->parentWidget());
    label->setBuddy(control);
    label->setTextFormat(Qt::PlainText);
    label->hide();
}

void nameByCaption(QWidget* control, const QString& caption)
{
    if (control)
        control->setAccessibleName(a11y::counterName(caption));
}

void announce(QWidget* window, const QString& text)
{
    if (!window || text.isEmpty() || !listening())
        return;
    Node* announcer = announcerOf(window);
    announcer->setName([text] { return text; });
    nameChanged(announcer);
    // A reader speaks a notification when it shows; it is shown anew for every message.
    QAccessibleEvent show(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&show);
}

namespace {

// A message waiting for its window to be the active one again: a reader speaks the window and
// its focus when the window comes back, and would cut off anything said before that.
class PendingAnnouncement : public QObject {
public:
    PendingAnnouncement(QWidget* window, const QString& text, QWidget* speaker, int deadlineMs)
        : QObject(window), m_window(window), m_speaker(speaker), m_text(text)
    {
        window->installEventFilter(this);
        // A window manager that never gives the focus back must not keep the message unsaid.
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { sayNow(); });
        m_deadline.start(deadlineMs);
    }
    QString text() const { return m_text; }
    void sayNow()
    {
        m_window->removeEventFilter(this);
        m_deadline.stop();
        announce(m_speaker ? m_speaker.data() : m_window, m_text);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Said at the next turn of the event loop: the focus moves in the window only after
        // the activation.
        if (watched == m_window && event->type() == QEvent::WindowActivate) {
            m_window->removeEventFilter(this);
            m_deadline.stop();
            QMetaObject::invokeMethod(
                this, [this] { sayNow(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_window;
    QPointer<QWidget> m_speaker;
    QString m_text;
    QTimer m_deadline;
};

} // namespace

void announceWhenActive(QWidget* window, const QString& text, QWidget* speaker, int deadlineMs)
{
    if (!window || text.isEmpty() || !listening())
        return;
    // One message waits at a time; a newer one takes the place of an older, which it tells again.
    for (QObject* o : window->children())
        if (auto* p = dynamic_cast<PendingAnnouncement*>(o)) {
            window->removeEventFilter(p);
            delete p;
        }
    // The window itself, not one of its side windows, which Qt also counts as it being active.
    if (!window->isVisible() || QApplication::activeWindow() == window) {
        announce(speaker ? speaker : window, text);
        return;
    }
    new PendingAnnouncement(window, text, speaker, deadlineMs);
}

QString pendingAnnouncement(const QWidget* window)
{
    if (window)
        for (QObject* o : window->children())
            if (auto* p = dynamic_cast<PendingAnnouncement*>(o))
                return p->text();
    return QString();
}

// --- SpokenList ------------------------------------------------------------------------------

SpokenList::SpokenList(QWidget* parent, std::function<QString()> name)
    : QWidget(parent), m_name(std::move(name))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

Node* SpokenList::addRow(std::function<QString()> name, std::function<QRect()> place)
{
    auto* row = new Node(this, QAccessible::ListItem, std::move(name));
    row->setPlace(std::move(place));
    return row;
}

std::vector<Node*> SpokenList::rows() const
{
    return nodesOf(this);
}

Node* SpokenList::currentNode() const
{
    const std::vector<Node*> all = rows();
    return m_current >= 0 && m_current < int(all.size()) ? all[size_t(m_current)] : nullptr;
}

void SpokenList::setCurrent(int row)
{
    const int count = int(rows().size());
    if (count == 0)
        return;
    row = std::clamp(row, 0, count - 1);
    if (row == m_current)
        return;
    m_current = row;
    update();
    if (hasFocus())
        tellCurrent();
}

void SpokenList::tellCurrent()
{
    if (!listening() || !currentNode())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_current);
    QAccessible::updateAccessibility(&focus);
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent selected(currentNode(), changed);
    QAccessible::updateAccessibility(&selected);
}

void SpokenList::keyPressEvent(QKeyEvent* event)
{
    const int count = int(rows().size());
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        setCurrent(m_current - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        setCurrent(m_current + 1);
        break;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        setCurrent(0);
        break;
    case Qt::Key_End:
    case Qt::Key_PageDown:
        setCurrent(count - 1);
        break;
    default:
        QWidget::keyPressEvent(event); // Enter and Escape go on to the window
        return;
    }
    event->accept();
}

void SpokenList::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_current < 0)
        m_current = 0;
    update();
    // After Qt has told of the list itself taking the focus, so the row is the last word.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                tellCurrent();
        },
        Qt::QueuedConnection);
}

void SpokenList::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void SpokenList::paintEvent(QPaintEvent*)
{
    // Only the focus shows: a dotted outline round the current row, in the window's text colour.
    Node* row = hasFocus() ? currentNode() : nullptr;
    if (!row)
        return;
    QPainter p(this);
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    p.setPen(pen);
    const QRect r(mapFromGlobal(row->place().topLeft()), row->place().size());
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void nameChanged(QObject* object)
{
    if (!object || !listening())
        return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void textChanged(QObject* object, const QString& before, const QString& after)
{
    if (!object || !listening())
        return;
    QAccessibleTextUpdateEvent event(object, 0, before, after);
    QAccessible::updateAccessibility(&event);
}

void checkedChanged(QObject* object)
{
    if (!object || !listening())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(object, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace accessibility
