#pragma once
// The hover help of the main window: in help mode each control with a help text shows it on
// the header line while the pointer is over it, and the bare window shows the mode's own
// text. The glyphs "_", "+" and "X" light up under the pointer in every mode. The help is
// keyed by the control itself; the texts come from presentation/hover_help.h, looked up
// once, when the window is built.

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

class Hedelma;

class HoverHelp : public QObject {
    Q_OBJECT
public:
    // Made by the windows' parts when the window is built; wires its handlers.
    explicit HoverHelp(Hedelma& window);
    // The hover help of a window built with the real windows' parts.
    static HoverHelp& of(Hedelma& window);

    // The help text of a control of the main window; nothing for one without (the counters,
    // the reels).
    std::optional<QString> helpOf(const QObject* control) const;

    // The background handler runs for a move over the window where no enabled control takes it.
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void Pyöritä_MouseMove(int Button, int Shift, float X, float Y);
    void Lunasta_MouseMove(int Button, int Shift, float X, float Y);
    void Nosta_MouseMove(int Button, int Shift, float X, float Y);
    void Tuplaus_MouseMove(int Button, int Shift, float X, float Y);
    void Nimit_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Pitoa_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Pito_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Lukitext_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Labs_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Kuvake_MouseMove(int Button, int Shift, float X, float Y);
    void Kutistetaan_MouseMove(int Button, int Shift, float X, float Y);
    void Keskitetään_MouseMove(int Button, int Shift, float X, float Y);
    void Poistutaan_MouseMove(int Button, int Shift, float X, float Y);

private:
    // In help mode the control's text goes to the header; in the other modes it stays as it is.
    void help(const QObject* control);
    Hedelma& w;
    QHash<const QObject*, QString> m_help;
};
