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
#include "rules/accessible_names.h"
#include "rules/hover_help.h"
#include "rules/language.h"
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
#include <QStyle>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// One text of a window as a player meets it, with what the walk found wrong about its size.
struct Text {
    QString where;
    QString text;
    QChar accessKey; // upper case; null for none
    QString tooWide; // empty when it fits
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
    return same.contains(s);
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

QString sizeProblem(const Label* l)
{
    const QFontMetrics fm(l->captionFont());
    const QString text = plain(l->caption());
    if (l->wordWrap()) {
        const QRect r = fm.boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, text);
        return r.height() > l->height() ? QStringLiteral("%1 lines of %2 px in %3 px")
                                              .arg(r.height() / fm.lineSpacing())
                                              .arg(fm.lineSpacing())
                                              .arg(l->height())
                                        : QString();
    }
    const int wide = fm.horizontalAdvance(text);
    if (l->autoSize()) {
        const int room = roomRightOf(l) - l->x();
        return wide > room ? QStringLiteral("%1 px, room for %2").arg(wide).arg(room) : QString();
    }
    if (l->fitMode() != Label::Fit::Clip)
        return QString(); // names and paths from files: they end in "…" by design
    return wide > l->width() ? QStringLiteral("%1 px in %2").arg(wide).arg(l->width()) : QString();
}

QString sizeProblem(const QAbstractButton* b)
{
    const QFontMetrics fm(b->font());
    const int wide = fm.horizontalAdvance(plain(b->text()));
    int room = b->width();
    if (qobject_cast<const QPushButton*>(b)) {
        room -= 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    } else {
        const bool radio = qobject_cast<const QRadioButton*>(b);
        room -= b->style()->pixelMetric(
                    radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b) +
                b->style()->pixelMetric(
                    radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    }
    return wide > room ? QStringLiteral("%1 px in %2").arg(wide).arg(room) : QString();
}

// Every text of a window, in the order its controls were made.
QList<Text> walk(QWidget* window)
{
    QList<Text> out;
    out << Text{QStringLiteral("window title"), window->windowTitle(), QChar(), QString()};
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
        if (w->isWindow() && w != window && !qobject_cast<QMenu*>(w))
            continue;
        const qsizetype first = out.size();
        const QString where = describe(w);
        if (!w->accessibleName().isEmpty())
            out << Text{where + QStringLiteral(" (spoken)"), w->accessibleName(), QChar(), QString()};
        if (!w->accessibleDescription().isEmpty())
            out << Text{where + QStringLiteral(" (described)"), w->accessibleDescription(), QChar(),
                        QString()};
        if (auto* l = qobject_cast<Label*>(w)) {
            out << Text{where, l->caption(), l->mnemonic() ? accessKeyOf(l->caption()) : QChar(),
                        sizeProblem(l)};
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            out << Text{where, b->text(), accessKeyOf(b->text()), sizeProblem(b)};
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            const int wide = QFontMetrics(g->font()).horizontalAdvance(g->title());
            out << Text{where, g->title(), accessKeyOf(g->title()),
                        wide > g->width() - 16 ? QStringLiteral("%1 px").arg(wide) : QString()};
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            out << Text{where, e->text(), QChar(), QString()};
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            const QFontMetrics fm(t->font());
            QString problem;
            for (const QString& line : t->toPlainText().split(u'\n'))
                if (fm.horizontalAdvance(line) > t->viewport()->width() - 4)
                    problem = QStringLiteral("\"%1\" is wider than the box").arg(line);
            out << Text{where, t->toPlainText(), QChar(), problem};
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            const QFontMetrics fm(list->font());
            for (int i = 0; i < list->count(); ++i) {
                const QString item = list->item(i)->text();
                const int room = list->viewport()->width() - 4;
                out << Text{where + QStringLiteral(" item %1").arg(i), item, QChar(),
                            fm.horizontalAdvance(item) > room ? QStringLiteral("wider than the list")
                                                              : QString()};
            }
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    out << Text{QStringLiteral("menu entry"), a->text(), accessKeyOf(a->text()), QString()};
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
        texts << Text{QStringLiteral("bold entry %1").arg(i), entry->caption(), QChar(), sizeProblem(entry)};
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

QString tooWide(const QList<Text>& texts)
{
    QStringList found;
    for (const Text& t : texts)
        if (!t.tooWide.isEmpty())
            found << QStringLiteral("%1 \"%2\": %3").arg(t.where, t.text, t.tooWide);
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
        QCOMPARE(tooWide(en), QString()); // the measure itself holds for the English texts
        QCOMPARE(fi.size(), en.size());
        QCOMPARE(leftInEnglish(en, fi), QString());
        QCOMPARE(tooWide(fi), QString());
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
            Tuplanta t(w);
            t.Form_KeyDown(Qt::Key_I, 0);
            QCOMPARE(t.BIG->font().bold(), finnish);
            t.Form_KeyDown(Qt::Key_P, 0);
            QCOMPARE(t.SMALL->font().bold(), finnish);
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
