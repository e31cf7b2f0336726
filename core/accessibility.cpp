// The machine as a screen reader sees it. The names come from presentation/accessibility.h and the
// hover help of presentation/hover_help.h; the interfaces that carry them from platform/accessibility.h.

#include "platform/accessibility.h"
#include "core/app_settings.h"
#include "core/hedelma.h"
#include "core/window_parts.h"
#include "presentation/accessibility.h"
#include "presentation/hover_help.h"

#include <QApplication>
#include <QMenu>

void Hedelma::setUpAccessibility()
{
    accessibility::install();
    // The hover help of a control is also what a reader says of it: as its description, or as
    // its name where the control has no caption of its own to be named by.
    auto help = [](QStringView control, int index = -1) {
        return hover::helpText(control, index).value_or(QString());
    };

    // Each counter takes its name from the caption beside it; the caption's help describes it.
    const std::array<CounterLabel*, 5> counters = {Rahat, Viime, Voitettu, Yhteen, Panos};
    for (size_t i = 0; i < counters.size(); ++i) {
        counters[i]->setAccessibleName(a11y::counterName(Labs[i]->caption()));
        counters[i]->setAccessibleDescription(help(u"Labs", int(i)));
    }

    // The command buttons are named by their captions, "&" and all taken care of.
    const std::array<ImageBox*, 4> commands = {Pyöritä, Lunasta, Nosta, Tuplaus};
    // No description: said every time the focus comes back to a button, the hover help would
    // only repeat the name ("Roll!") or lengthen what the player hears on every return.
    for (ImageBox* command : commands) {
        command->setAccessibleKind(Control::AccessibleKind::Button);
        connect(command, &Control::keyDown, this, [this](int key, int shift) { menuKey(key, shift); });
    }

    // A lock is one toggle, pressed by its digit: the down face that takes the press stands
    // for it; its up face and the "Lock" caption over it only draw it.
    for (int k = 0; k < 3; ++k) {
        ImageBox* lock = Pitoa[static_cast<size_t>(k)];
        lock->setAccessibleKind(Control::AccessibleKind::Toggle);
        lock->setAccessibleShortcut(QString::number(k + 1));
        lock->setAccessibleName(help(u"Pitoa", k));
        lock->setAccessibleCheckedSource([this, k] { return isHeld(k); });
    }

    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 5; ++row) {
            ImageBox* c = cell(reel, row);
            c->setAccessibleNameSource([this, c] { return fruitName(c->picture()); });
        }

    // The title bar: the menu icon and the glyphs are buttons named by their help, the header
    // line a status bar.
    Otsike->setAccessibleKind(Control::AccessibleKind::StatusBar);
    Kuvake->setAccessibleKind(Control::AccessibleKind::Button);
    Kuvake->setAccessibleName(help(u"Kuvake"));
    Kutistetaan->setAccessibleName(help(u"Kutistetaan"));
    Keskitetään->setAccessibleName(help(u"Keskitetään"));
    Poistutaan->setAccessibleName(help(u"Poistutaan"));
    for (Label* glyph : {Kutistetaan, Keskitetään, Poistutaan})
        glyph->setAccessibleKind(Control::AccessibleKind::Button);

    // Read as the player looks at the machine: the title bar, the counters each after the
    // caption beside it ("Money:", then the money), the three rows of fruit in full view row by
    // row (the middle one is the pay line), the locks, the commands.
    std::vector<QObject*> order = {Kuvake, Otsike, Kutistetaan, Keskitetään, Poistutaan};
    for (size_t i = 0; i < counters.size(); ++i) {
        order.push_back(Labs[i]);
        order.push_back(counters[i]);
    }
    for (int row = 1; row <= 3; ++row)
        for (int reel = 0; reel < 3; ++reel)
            order.push_back(cell(reel, row));
    for (ImageBox* lock : Pitoa)
        order.push_back(lock);
    // The commands as they stand, top row first: Double and Bet, then Take and Roll.
    for (ImageBox* b : {Tuplaus, Nosta, Lunasta, Pyöritä})
        order.push_back(b);
    accessibility::setReadingOrder(this, order);
}

void Hedelma::menuMadeAccessible(QWidget* menu)
{
    menu->setAccessibleName(a11y::menuName());
    // In the tree after the icon that opens it, while it is open.
    accessibility::insertInReadingOrder(this, menu, Kuvake);
}

bool Hedelma::menuKey(int KeyCode, int Shift)
{
    const bool menu = KeyCode == Qt::Key_Menu || (KeyCode == Qt::Key_F10 && (Shift & 1) != 0);
    if (menu) {
        m_parts->showPopupMenu(*this);
        // Opened by a key, the menu starts on its first entry, as menus opened from the
        // keyboard do: a screen reader says it, and the arrows go on from there.
        auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (opened && !opened->activeAction() && !opened->actions().isEmpty())
            opened->setActiveAction(opened->actions().constFirst());
    }
    return menu;
}

void Hedelma::applyFocusMarks()
{
    const QColor text = units::colorFromBgr(AppSettings.TextColor);
    for (ImageBox* b : {Pyöritä, Lunasta, Nosta, Tuplaus})
        b->setFocusMark(text);
}

QString Hedelma::fruitName(const Picture& p) const
{
    if (p.isNull())
        return QString();
    const SkinPictures& pictures = m_pictures;
    for (int i = 0; i < 8; ++i)
        if (p == pictures.Kuvio(i))
            return pictures.Kuvio(i) == pictures.Oripic(5 + i) ? a11y::builtInFruitName(i)
                                                               : a11y::skinFruitName(i);
    // Left in a reel from before a skin change.
    for (int i = 0; i < 8; ++i)
        if (p == pictures.Oripic(5 + i))
            return a11y::builtInFruitName(i);
    return a11y::unknownFruitName();
}

void Hedelma::announceSpin(std::int64_t won)
{
    // Nothing is worked out for a reader that is not there.
    if (!accessibility::listening())
        return;
    // The cells changed without a word while the reels ran; a reader that keeps names hears
    // of it now, once.
    for (int row = 1; row <= 3; ++row)
        for (int reel = 0; reel < 3; ++reel)
            accessibility::nameChanged(cell(reel, row));
    QStringList middle;
    for (int reel = 0; reel < 3; ++reel)
        middle << fruitName(cell(reel, 2)->picture());
    accessibility::announce(this, a11y::spinAnnouncement(middle, won, Rahat->value(), m_betDropped));
    m_betDropped = false;
}

void Hedelma::announce(const QString& text)
{
    accessibility::announce(this, text);
}

void Hedelma::announceOnReturn(const QString& text)
{
    accessibility::announceWhenActive(this, text);
}

void Hedelma::announceCounter(const CounterLabel* counter)
{
    if (!accessibility::listening() || !counter)
        return;
    accessibility::announce(this, a11y::counterAnnouncement(counter->accessibleName(), counter->value()));
}

void Hedelma::holdChanged(int k, bool say)
{
    if (!accessibility::listening())
        return;
    accessibility::checkedChanged(Pitoa[static_cast<size_t>(k)]);
    if (say)
        accessibility::announce(
            this, a11y::lockAnnouncement(Pitoa[static_cast<size_t>(k)]->accessibleName(), isHeld(k)));
}
