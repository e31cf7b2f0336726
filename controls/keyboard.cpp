// The keyboard: every character key of the main window goes to Key, which maps it to a
// command. Letters match in lower case only.

#include "core/app_settings.h"
#include "core/hedelma.h"
#include "presentation/accessibility.h"

void Hedelma::Key(int KeyAscii)
{
    WKeyDown();
    for (int k = 0; k < 3; ++k)
        if (KeyAscii == '1' + k && Pitoa[static_cast<size_t>(k)]->isEnabled()) {
            Pitoa_MouseDown(k, 0, 0, 0, 0);
            return;
        }
    // A lock's key while the locks are off: the player hears why nothing happened.
    if (KeyAscii >= '1' && KeyAscii <= '3' && !spinning()) {
        announce(a11y::locksNotAvailable());
        return;
    }
    switch (KeyAscii) {
    case 13:
    case 'r':
        Pyöritä_Click();
        return;
    case 't':
    case '0':
        Lunasta_Click();
        return;
    case 'd':
    case '+':
        Tuplaus_Click();
        return;
    case 'b':
    case ',':
        Nosta_Click();
        return;
    case 'h':
    case 'c': {
        // Counted in int: a stored 32767 must become 0, not wrap round to -32768.
        const int next = AppSettings.Header + 1;
        AppSettings.Header = next > 2 ? std::int16_t(0) : static_cast<std::int16_t>(next);
        static const char* names[3] = {"Header: Game title", "Header: Skin title", "Header: Help"};
        if (AppSettings.Header >= 0) {
            SetHeader(QString::fromLatin1(names[AppSettings.Header]));
            announce(QString::fromLatin1(names[AppSettings.Header]));
        }
        return;
    }
    case 167: // "§"
    case 189: // "½"
        showTop10();
        return;
    default:
        return;
    }
}
