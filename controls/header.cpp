// The header line of the title bar and the hover help that feeds it.

#include "controls/header.h"
#include "controls/part_of.h"

#include "controls/title_bar.h"
#include "core/app_settings.h"
#include "core/hedelma.h"
#include "presentation/hover_help.h"

#include <array>

// Mouse moves call this again and again with the same text while the pointer stays on one control.
void Hedelma::SetHeader(const QString& Name)
{
    Otsike->setCaption(Name); // the label redraws only when the text really changes
}

// Fills the help table first, then connects the mouse moves. The window's controls must exist by
// now, since their pointers serve both as table keys and as signal senders.
HoverHelp::HoverHelp(Hedelma& window) : QObject(&window), w(window)
{
    // Every control with help is named here once: a name the table does not know stops the
    // program at its first start instead of leaving the control silently without help.
    auto add = [this](const QObject* control, QStringView name, int index = -1) {
        // Controls that aren't in an array are looked up with index -1.
        const auto text = hover::helpText(name, index);
        if (!text)
            qFatal("no hover help for %s %d", qPrintable(name.toString()), index);
        // Keyed by address, so the handlers need no names or indexes to find a text. An empty
        // result can't reach this line, as qFatal ends the program.
        m_help.insert(control, *text);
    };
    add(w.Pyöritä, u"Pyöritä");
    add(w.Lunasta, u"Lunasta");
    add(w.Nosta, u"Nosta");
    add(w.Tuplaus, u"Tuplaus");
    for (int i = 0; i < 3; ++i) {
        add(w.Pitoa[static_cast<size_t>(i)], u"Pitoa", i);
        add(w.Pito[static_cast<size_t>(i)], u"Pito", i);
        add(w.Lukitext[static_cast<size_t>(i)], u"Lukitext", i);
    }
    for (int i = 0; i < 5; ++i)
        add(w.Labs[static_cast<size_t>(i)], u"Labs", i);
    add(w.Kuvake, u"Kuvake");
    add(w.Kutistetaan, u"Kutistetaan");
    add(w.Keskitetään, u"Keskitetään");
    add(w.Poistutaan, u"Poistutaan");

    using H = HoverHelp;
    // The member pointer is captured by value because it must outlive this constructor. Passing
    // this as the context drops the connection when the HoverHelp is destroyed.
    auto wire = [this](Control* c, void (H::*moved)(int, int, float, float)) {
        connect(c, &Control::mouseMove, this,
                [this, moved](int b, int s, float x, float y) { (this->*moved)(b, s, x, y); });
    };
    // The signal carries no array index, so each connection keeps its own and puts it before the
    // mouse arguments.
    auto wireIndexed = [this](Control* c, int i, void (H::*moved)(int, int, int, float, float)) {
        connect(c, &Control::mouseMove, this,
                [this, moved, i](int b, int s, float x, float y) { (this->*moved)(i, b, s, x, y); });
    };
    wire(w.Pyöritä, &H::Pyöritä_MouseMove);
    wire(w.Lunasta, &H::Lunasta_MouseMove);
    wire(w.Nosta, &H::Nosta_MouseMove);
    wire(w.Tuplaus, &H::Tuplaus_MouseMove);
    // The captions are wired but were not added to the table: helpOf() finds nothing for them, and
    // their handler passes the move to the button's.
    for (int i = 0; i < 4; ++i)
        wireIndexed(w.Nimit[static_cast<size_t>(i)], i, &H::Nimit_MouseMove);
    for (int i = 0; i < 3; ++i) {
        wireIndexed(w.Pitoa[static_cast<size_t>(i)], i, &H::Pitoa_MouseMove);
        wireIndexed(w.Pito[static_cast<size_t>(i)], i, &H::Pito_MouseMove);
        wireIndexed(w.Lukitext[static_cast<size_t>(i)], i, &H::Lukitext_MouseMove);
    }
    for (int i = 0; i < 5; ++i)
        wireIndexed(w.Labs[static_cast<size_t>(i)], i, &H::Labs_MouseMove);
    wire(w.Kuvake, &H::Kuvake_MouseMove);
    wire(w.Kutistetaan, &H::Kutistetaan_MouseMove);
    wire(w.Keskitetään, &H::Keskitetään_MouseMove);
    wire(w.Poistutaan, &H::Poistutaan_MouseMove);
}

HoverHelp& HoverHelp::of(Hedelma& window)
{
    return partOf<HoverHelp>(window);
}

// Returns a copy of the text. An unknown control gives nullopt, which callers must tell apart from
// a text.
std::optional<QString> HoverHelp::helpOf(const QObject* control) const
{
    const auto it = m_help.constFind(control);
    if (it == m_help.constEnd())
        return std::nullopt;
    return *it;
}

// The shared path of nearly all the handlers below. A control without a text leaves the header as
// it was; nothing is cleared here.
void HoverHelp::help(const QObject* control)
{
    if (AppSettings.Header != hover::HelpMode)
        return;
    if (const auto text = helpOf(control))
        w.SetHeader(*text);
}

// Leaving a glyph for the background is noticed only through this move, so all three go dark here,
// before and regardless of the header mode.
void HoverHelp::Form_MouseMove(int, int, float, float)
{
    for (Label* g : {w.Kutistetaan, w.Keskitetään, w.Poistutaan})
        TitleBar::of(w).lightGlyph(g, false);
    // The text depends on the mode, and there may be none; the header then keeps its last text.
    const auto text = hover::backgroundText(AppSettings.Header, GameTitle, AppSettings.SkinName);
    if (text)
        w.SetHeader(*text);
}

void HoverHelp::Pyöritä_MouseMove(int, int, float, float)
{
    help(w.Pyöritä);
}

void HoverHelp::Lunasta_MouseMove(int, int, float, float)
{
    help(w.Lunasta);
}

void HoverHelp::Nosta_MouseMove(int, int, float, float)
{
    help(w.Nosta);
}

void HoverHelp::Tuplaus_MouseMove(int, int, float, float)
{
    help(w.Tuplaus);
}

// Index 2, for example, runs Nosta_MouseMove, which shows the help stored for w.Nosta. The order
// of Moves must match that of w.Nimit.
void HoverHelp::Nimit_MouseMove(int Index, int Button, int Shift, float X, float Y)
{
    // The caption speaks for the button it sits in.
    using Handler = void (HoverHelp::*)(int, int, float, float);
    static constexpr Handler Moves[4] = {&HoverHelp::Pyöritä_MouseMove, &HoverHelp::Lunasta_MouseMove,
                                         &HoverHelp::Nosta_MouseMove, &HoverHelp::Tuplaus_MouseMove};
    if (Index >= 0 && Index < 4)
        (this->*Moves[Index])(Button, Shift, X, Y);
}

void HoverHelp::Pitoa_MouseMove(int Index, int, int, float, float)
{
    // The range is tested before the cast: -1 would turn into a huge size_t and read far outside
    // the array.
    if (Index >= 0 && Index < 3)
        help(w.Pitoa[static_cast<size_t>(Index)]);
}

void HoverHelp::Pito_MouseMove(int Index, int, int, float, float)
{
    if (Index >= 0 && Index < 3)
        help(w.Pito[static_cast<size_t>(Index)]);
}

// Does the work of help() itself, because the text shown depends on the lock's state at the time
// of the move, while the table holds one fixed text for each control.
void HoverHelp::Lukitext_MouseMove(int Index, int, int, float, float)
{
    if (AppSettings.Header != hover::HelpMode || Index < 0 || Index > 2)
        return;
    const auto text = helpOf(w.Lukitext[static_cast<size_t>(Index)]);
    if (!text)
        return;
    // The state is read from the Pitoa of the same index, not from the caption: with Pitoa 1
    // disabled, Lukitext 1 shows its text in the form hover::unavailable() gives it.
    w.SetHeader(w.Pitoa[static_cast<size_t>(Index)]->isEnabled() ? *text : hover::unavailable(*text));
}

void HoverHelp::Labs_MouseMove(int Index, int, int, float, float)
{
    // The bound matches the five Labs entered in the table by the constructor.
    if (Index >= 0 && Index < 5)
        help(w.Labs[static_cast<size_t>(Index)]);
}

void HoverHelp::Kuvake_MouseMove(int, int, float, float)
{
    // Only the header is touched here; unlike the three handlers below, this one lights no glyph.
    help(w.Kuvake);
}

void HoverHelp::Kutistetaan_MouseMove(int, int, float, float)
{
    // Comes before help() and outside its mode test, so the glyph lights up even when the header
    // shows a title. lightOnly() gets just the glyph under the pointer, which also covers a move
    // straight from one glyph to the next with no background between.
    TitleBar::of(w).lightOnly(w.Kutistetaan);
    help(w.Kutistetaan);
}

void HoverHelp::Keskitetään_MouseMove(int, int, float, float)
{
    TitleBar::of(w).lightOnly(w.Keskitetään);
    help(w.Keskitetään);
}

void HoverHelp::Poistutaan_MouseMove(int, int, float, float)
{
    // The light set here lasts until another glyph's handler or Form_MouseMove changes it.
    TitleBar::of(w).lightOnly(w.Poistutaan);
    help(w.Poistutaan);
}
