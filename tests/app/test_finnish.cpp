// The game in Finnish. Every window is built twice, once with the English texts of the code and
// once under the Finnish translation, and walked control by control: no text a player sees may
// be left in English, none may be wider than its control by the font's metrics, and no two
// controls of one window may share an access key unless the English ones already do. The
// messages, the header line's help and the screen reader's sentences are compared the same way.

#include "app/translation.h"
#include "appearance/about.h"
#include "appearance/asetukset.h"
#include "appearance/iho.h"
#include "appearance/keys.h"
#include "controls/popups.h"
#include "core/app_settings.h"
#include "presentation/accessibility.h"
#include "presentation/hover_help.h"
#include "presentation/language.h"
#include "side/top10.h"
#include "side/tuplanta.h"
#include "side/voitot.h"
#include "support/fixtures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// How much room a text needs and has, in pixels: the width of one line, or the height of a
// text that wraps. A room of -1: not measured.
struct Size {
    int need = 0;
    int room = -1;
    bool fits() const { return room < 0 || need <= room; }
};

// One text of a window as a player meets it.
struct Text {
    QString where;
    QString text;
    QChar accessKey; // upper case; null for none
    Size size;
    const QWidget* widget = nullptr;
};

QChar accessKeyOf(const QString& caption)
{
    return a11y::mnemonicOf(caption);
}

bool hasWords(const QString& s)
{
    int letters = 0;
    for (QChar c : s)
        letters += c.isLetter() ? 1 : 0;
    return letters >= 2;
}

// Texts that are the same in Finnish: the game's name, and words Finnish takes as they are.
bool sameInEveryLanguage(const QString& s)
{
    static const QStringList same{QStringLiteral("Orvanta Luckwell"), QStringLiteral("OK")};
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{6}$")); // a swatch's value
    return same.contains(s) || colour.match(s).hasMatch();
}

QString plain(const QString& caption)
{
    return a11y::withoutMnemonic(caption);
}

QString describe(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

// Room to the right of an auto-sized label: up to the nearest control beside it, or the edge of
// its parent.
int roomRightOf(const QWidget* label)
{
    const QWidget* parent = label->parentWidget();
    int limit = parent->width();
    const QRect me = label->geometry();
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w == label || w->isHidden() || w->isWindow())
            continue;
        const QRect r = w->geometry();
        const bool beside = r.top() < me.bottom() && r.bottom() > me.top();
        if (beside && r.left() > me.left() && r.left() < limit && !r.contains(me))
            limit = r.left();
    }
    return limit;
}

Size sizeOf(const Label* l)
{
    const QFontMetrics fm(l->captionFont());
    const QString text = plain(l->caption());
    if (l->wordWrap())
        return {fm.boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, text).height(),
                l->height()};
    const int wide = fm.horizontalAdvance(text);
    if (l->autoSize())
        return {wide, roomRightOf(l) - l->x()};
    if (l->fitMode() != Label::Fit::Clip)
        return {wide, -1}; // names and paths from files: they end in "…" by design
    return {wide, l->width()};
}

Size sizeOf(const QAbstractButton* b)
{
    if (qobject_cast<const QPushButton*>(b))
        return {QFontMetrics(b->font()).horizontalAdvance(plain(b->text())) +
                    2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b),
                b->width()};
    return {b->sizeHint().width(), b->width()}; // check and option boxes: indicator, spacing, text
}

// Every text of a window, in the order its controls were made.
QList<Text> walk(QWidget* window)
{
    QList<Text> out;
    out << Text{QStringLiteral("window title"), window->windowTitle(), QChar(), {}};
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
        if (w->isWindow() && w != window && !qobject_cast<QMenu*>(w))
            continue;
        const qsizetype first = out.size();
        const QString where = describe(w);
        if (!w->accessibleName().isEmpty())
            out << Text{where + QStringLiteral(" (spoken)"), w->accessibleName(), QChar(), {}};
        if (!w->accessibleDescription().isEmpty())
            out << Text{where + QStringLiteral(" (described)"), w->accessibleDescription(), QChar(), {}};
        if (auto* l = qobject_cast<Label*>(w)) {
            out << Text{where, l->caption(), l->mnemonic() ? accessKeyOf(l->caption()) : QChar(), sizeOf(l)};
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            out << Text{where, b->text(), accessKeyOf(b->text()), sizeOf(b)};
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            out << Text{where,
                        g->title(),
                        accessKeyOf(g->title()),
                        {QFontMetrics(g->font()).horizontalAdvance(g->title()), g->width() - 16}};
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            out << Text{where, e->text(), QChar(), {}};
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            const QFontMetrics fm(t->font());
            int widest = 0;
            for (const QString& line : t->toPlainText().split(u'\n'))
                widest = std::max(widest, fm.horizontalAdvance(line));
            out << Text{where, t->toPlainText(), QChar(), {widest, t->viewport()->width() - 4}};
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            const QFontMetrics fm(list->font());
            for (int i = 0; i < list->count(); ++i) {
                const QString item = list->item(i)->text();
                out << Text{where + QStringLiteral(" item %1").arg(i),
                            item,
                            QChar(),
                            {fm.horizontalAdvance(item), list->viewport()->width() - 4}};
            }
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    out << Text{QStringLiteral("menu entry"), a->text(), accessKeyOf(a->text()), {}};
        }
        for (qsizetype i = first; i < out.size(); ++i)
            out[i].widget = w;
    }
    return out;
}

// Each of these puts one window in front of the walk; the Hedelma it gets is loaded.
using Opener = std::function<QList<Text>(MachineFixture&)>;

template <typename W> Opener window()
{
    return [](MachineFixture& m) {
        W w(*m.window);
        w.show();
        return walk(&w);
    };
}

// The Top 10 without its list: the names on it are players' (and the starting list's), kept as
// they were written.
QList<Text> topTen(MachineFixture& m)
{
    Top10 t(*m.window);
    t.show();
    QList<Text> texts = walk(&t);
    texts.removeIf(
        [&](const Text& x) { return std::find(t.Lista.begin(), t.Lista.end(), x.widget) != t.Lista.end(); });
    return texts;
}

QList<Text> mainWindow(MachineFixture& m)
{
    m.window->show();
    return walk(m.window.get());
}

QList<Text> menu(MachineFixture& m)
{
    return walk(m.window->popups()->Pop);
}

QList<Text> skinCreator(MachineFixture& m)
{
    Iho iho(*m.window, m.window.get());
    iho.show();
    return walk(&iho);
}

// About with each history entry bold in turn, as the pointer over it makes it.
QList<Text> about(MachineFixture& m)
{
    AboutBox a(*m.window);
    a.show();
    QList<Text> texts = walk(&a);
    for (int i = AboutBox::FirstEntry; i <= AboutBox::LastEntry; ++i) {
        a.InfoText_MouseMove(i, 0, 0, 0, 0);
        const Label* entry = a.InfoText[static_cast<size_t>(i)];
        texts << Text{QStringLiteral("bold entry %1").arg(i), entry->caption(), QChar(), sizeOf(entry)};
    }
    return texts;
}

// Builds the same window in English and in Finnish and gives both walks.
std::pair<QList<Text>, QList<Text>> bothLanguages(const Opener& open,
                                                  const QString& strips = sampleStripText())
{
    std::pair<QList<Text>, QList<Text>> both;
    for (bool finnish : {false, true}) {
        resetAppSettings();
        std::unique_ptr<Translations> fi;
        if (finnish)
            fi = std::make_unique<Translations>(QStringList{QStringLiteral("fi")});
        MachineFixture m(strips);
        if (!m.load())
            return {};
        (finnish ? both.second : both.first) = open(m);
    }
    return both;
}

QString leftInEnglish(const QList<Text>& en, const QList<Text>& fi)
{
    QStringList found;
    for (qsizetype i = 0; i < en.size(); ++i)
        if (en[i].text == fi[i].text && hasWords(en[i].text) && !sameInEveryLanguage(en[i].text))
            found << QStringLiteral("%1: \"%2\"").arg(en[i].where, en[i].text);
    return found.join(QStringLiteral("; "));
}

// Finnish texts that do not fit their controls. Where the English text of the same control
// does not fit either (a few of the layout's places are tight for the English captions in
// Liberation Sans), the Finnish one may go as far as the English one, no further.
QString tooWide(const QList<Text>& en, const QList<Text>& fi)
{
    QStringList found;
    for (qsizetype i = 0; i < fi.size(); ++i)
        if (!fi[i].size.fits() && fi[i].size.need > en[i].size.need)
            found << QStringLiteral("%1 (%3 px, room for %4) \"%2\"")
                         .arg(fi[i].where, fi[i].text.left(40))
                         .arg(fi[i].size.need)
                         .arg(std::max(fi[i].size.room, en[i].size.need));
    return found.join(QStringLiteral("; "));
}

// Pairs of controls sharing an access key in Finnish whose English texts do not share one.
QString sharedKeys(const QList<Text>& en, const QList<Text>& fi)
{
    QStringList found;
    for (qsizetype i = 0; i < fi.size(); ++i)
        for (qsizetype j = i + 1; j < fi.size(); ++j)
            if (!fi[i].accessKey.isNull() && fi[i].accessKey == fi[j].accessKey &&
                en[i].accessKey != en[j].accessKey)
                found
                    << QStringLiteral("\"%1\" and \"%2\" (%3)").arg(fi[i].text, fi[j].text, fi[i].accessKey);
    return found.join(QStringLiteral("; "));
}

} // namespace

class TestFinnish : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { resetAppSettings(); }
    void cleanup() { resetAppSettings(); }

    void theFirstShippedLanguageIsChosenUnlessEnglishComesFirst_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        const QString fi = QStringLiteral("fi");
        QTest::newRow("LANGUAGE=fi") << QStringList{fi} << fi;
        QTest::newRow("fi-FI") << QStringList{QStringLiteral("fi-FI")} << fi;
        QTest::newRow("LANG=fi_FI.UTF-8@euro") << QStringList{QStringLiteral("fi_FI.UTF-8@euro")} << fi;
        QTest::newRow("Swedish, then Finnish") << QStringList{QStringLiteral("sv-FI"), fi} << fi;
        QTest::newRow("English, then Finnish") << QStringList{QStringLiteral("en-US"), fi} << QString();
        QTest::newRow("C") << QStringList{QStringLiteral("C")} << QString();
        QTest::newRow("German") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")} << QString();
        QTest::newRow("none") << QStringList{} << QString();
    }
    void theFirstShippedLanguageIsChosenUnlessEnglishComesFirst()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        QCOMPARE(language::choose(preferred, {QStringLiteral("fi")}), chosen);
    }

    void finnishIsChosenFromTheLocaleAndEnglishOtherwise()
    {
        QCOMPARE(Translations::shipped(), QStringList{QStringLiteral("fi")});
        {
            const Translations fi(QStringList{QStringLiteral("fi-FI")});
            QCOMPARE(fi.language(), QStringLiteral("fi"));
            QCOMPARE(QCoreApplication::translate("Popups", "&Close"), QStringLiteral("&Sulje"));
        }
        // Gone with its owner: English again.
        QCOMPARE(QCoreApplication::translate("Popups", "&Close"), QStringLiteral("&Close"));
        for (const QStringList& other :
             {QStringList{QStringLiteral("C")}, QStringList{QStringLiteral("de-DE")},
              QStringList{QStringLiteral("en-GB"), QStringLiteral("fi-FI")}}) {
            const Translations none(other);
            QVERIFY2(none.language().isEmpty(), qPrintable(other.join(u',')));
            QCOMPARE(QCoreApplication::translate("Popups", "&Close"), QStringLiteral("&Close"));
        }
    }

    void everyWindowIsFinnishFitsAndKeepsItsAccessKeysApart_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::newRow("main window") << Opener(mainWindow);
        QTest::newRow("menu") << Opener(menu);
        QTest::newRow("double-up") << window<Tuplanta>();
        QTest::newRow("Top 10") << Opener(topTen);
        QTest::newRow("paytable") << window<Voitot>();
        QTest::newRow("settings") << window<Asetukset>();
        QTest::newRow("skin creator") << Opener(skinCreator);
        QTest::newRow("About") << Opener(about);
        QTest::newRow("Keys") << window<Keys>();
    }
    void everyWindowIsFinnishFitsAndKeepsItsAccessKeysApart()
    {
        QFETCH(Opener, open);
        const auto [en, fi] = bothLanguages(open);
        QVERIFY(!en.isEmpty());
        QCOMPARE(fi.size(), en.size());
        QCOMPARE(leftInEnglish(en, fi), QString());
        QCOMPARE(tooWide(en, fi), QString());
        QCOMPARE(sharedKeys(en, fi), QString());
    }

    // The Finnish captions underline p (Panos, Bet) and u (Tuplaa, Double) on the main window
    // and i (Iso, Big) in the double-up: those letters act, beside b, d and s, which act in
    // every language.
    void finnishAccessLettersActBesideTheKeysOfEveryLanguage()
    {
        for (bool finnish : {false, true}) {
            resetAppSettings();
            std::unique_ptr<Translations> fi;
            if (finnish)
                fi = std::make_unique<Translations>(QStringList{QStringLiteral("fi")});
            MachineFixture m;
            QVERIFY(m.load());
            Hedelma& w = *m.window;
            w.Key('p');
            QCOMPARE(w.Panos->value(), finnish ? 2 : 1);
            w.Key('b');
            QCOMPARE(w.Panos->value(), finnish ? 3 : 2);
            // A guess switches both buttons off.
            for (const int key : {Qt::Key_I, Qt::Key_P}) {
                Tuplanta t(w);
                t.Form_KeyDown(key, 0);
                QCOMPARE(t.BIG->isEnabled(), !finnish);
            }
        }
    }

    void headerHelpIsFinnishAndFitsTheHeaderLine()
    {
        MachineFixture m;
        QVERIFY(m.load());
        const Translations fi(QStringList{QStringLiteral("fi")});
        const Label* header = m.window->Otsike;
        const QFontMetrics fm(header->captionFont());
        QStringList problems;
        for (const hover::Entry& e : hover::table()) {
            const QString english = QString::fromUtf8(e.text);
            const QString finnish = *hover::helpText(QString::fromUtf8(e.control), e.index);
            if (finnish == english)
                problems << english;
            if (fm.horizontalAdvance(finnish) > header->width())
                problems << QStringLiteral("%1 (%2 px in %3)")
                                .arg(finnish)
                                .arg(fm.horizontalAdvance(finnish))
                                .arg(header->width());
        }
        QCOMPARE(problems.join(QStringLiteral("; ")), QString());
    }

    // The pickers' titles are the game's; the pickers themselves are Qt's, in Qt's own Finnish.
    void pickerTitlesAreFinnish()
    {
        QStringList titles[2];
        for (int finnish : {0, 1}) {
            resetAppSettings();
            std::unique_ptr<Translations> fi;
            if (finnish)
                fi = std::make_unique<Translations>(QStringList{QStringLiteral("fi")});
            MachineFixture m;
            QVERIFY(m.load());
            Asetukset a(*m.window);
            a.SETfont_Click();
            a.SETcolor_Click();
            a.SETtext_Click();
            for (const auto& ask : m.pickers.fontAsks)
                titles[finnish] << ask.title;
            for (const auto& ask : m.pickers.colorAsks)
                titles[finnish] << ask.title;
        }
        QCOMPARE(titles[0], (QStringList{QStringLiteral("Select font"), QStringLiteral("Set blink color"),
                                         QStringLiteral("Set text color")}));
        QCOMPARE(titles[1],
                 (QStringList{QStringLiteral("Valitse fontti"), QStringLiteral("Valitse vilkkuväri"),
                              QStringLiteral("Valitse tekstin väri")}));
    }

    // The messages a player can meet, each in both languages.
    void messagesAreFinnish_data()
    {
        QTest::addColumn<QString>("strips");
        QTest::addColumn<std::function<void(MachineFixture&)>>("provoke");
        const auto none = [](MachineFixture&) {};
        QTest::newRow("reel file missing") << QString() << std::function<void(MachineFixture&)>(none);
        QTest::newRow("reel file damaged")
            << QStringLiteral("1,2,x") << std::function<void(MachineFixture&)>(none);
        QTest::newRow("release notes")
            << sampleStripText() << std::function<void(MachineFixture&)>([](MachineFixture& m) {
                   AboutBox a(*m.window);
                   for (int i = AboutBox::FirstEntry; i <= AboutBox::LastEntry; ++i)
                       a.InfoText_Click(i);
               });
        QTest::newRow("Top 10 without a name")
            << sampleStripText() << std::function<void(MachineFixture&)>([](MachineFixture& m) {
                   m.window->Yhteen->setValue(500);
                   Top10 t(*m.window);
                   t.Nimi->clear();
                   t.Lisää_Click();
                   m.messages.answers = {msgbox::No};
                   t.Poistu_Click();
               });
        QTest::newRow("skin creator")
            << sampleStripText() << std::function<void(MachineFixture&)>([](MachineFixture& m) {
                   Iho iho(*m.window, m.window.get());
                   iho.SKINselect_Click();
                   for (const char* name : {"", ".hidden", "a/b"}) {
                       iho.Fil->setText(QString::fromLatin1(name));
                       iho.SKINsave_Click();
                   }
                   iho.Fil->setText(QStringLiteral("Newskin"));
                   AppSettings.SkinDir.clear();
                   iho.SKINsave_Click();
               });
    }
    void messagesAreFinnish()
    {
        QFETCH(QString, strips);
        QFETCH(std::function<void(MachineFixture&)>, provoke);
        std::vector<ScriptedMessages::Shown> shown[2];
        for (int finnish : {0, 1}) {
            resetAppSettings();
            std::unique_ptr<Translations> fi;
            if (finnish)
                fi = std::make_unique<Translations>(QStringList{QStringLiteral("fi")});
            MachineFixture m(strips);
            if (m.load())
                provoke(m);
            shown[finnish] = m.messages.shown;
            // The folder is a new one on each run.
            for (auto& s : shown[finnish])
                s.text.replace(m.dataDir(), QStringLiteral("FOLDER"));
        }
        QVERIFY(!shown[0].empty());
        QCOMPARE(shown[1].size(), shown[0].size());
        for (size_t i = 0; i < shown[0].size(); ++i) {
            QVERIFY2(shown[1][i].text != shown[0][i].text, qPrintable(shown[0][i].text));
            QCOMPARE(shown[1][i].title, shown[0][i].title); // the game's name
        }
    }
};

QTEST_MAIN(TestFinnish)
#include "test_finnish.moc"
