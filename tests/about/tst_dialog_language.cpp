// SPDX-License-Identifier: GPL-3.0-or-later
// The about box and the version dialog follow a language switch while they
// are open, and read English again once the switch goes back.
#include "NamedControl.h"
#include "about/TfrmAbout.h"
#include "about/TfrmCheckVersion.h"
#include "i18n/Languages.h"
#include "i18n/UiTranslation.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace pt;

namespace {

// What control shows: a label's or a button's text; "#title" names the
// dialog's window title.
QString shown(const QWidget *dialog, const QString &control)
{
    if (control == QLatin1String("#title"))
        return dialog->windowTitle();
    const auto *w = dialog->findChild<const QWidget *>(control);
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return QStringLiteral("(no control %1)").arg(control);
}

} // namespace

class TestDialogLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { UiTranslation::Install(LanguageEnglish); }
    void aboutBoxFollows_data();
    void aboutBoxFollows();
    void versionDialogFollows_data();
    void versionDialogFollows();
};

void TestDialogLanguage::initTestCase()
{
    QVERIFY2(QFileInfo::exists(UiTranslation::Folder() + QStringLiteral("/periodictable_de.qm")),
             qPrintable(UiTranslation::Folder()));
}

void TestDialogLanguage::aboutBoxFollows_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translated");
    QTest::newRow("German credits title") << 3 << "Label5" << "Image Credits" << "Quellen";
    QTest::newRow("German web caption") << 3 << "Label1" << "web:" << "Website:";
    QTest::newRow("German button") << 3 << "SpeedButton1" << "&ok" << "&OK";
    QTest::newRow("Czech contact caption") << 8 << "Label2" << "contact:" << "kontakt:";
    QTest::newRow("Czech credits title") << 8 << "Label5" << "Image Credits" << "Zdroje";
}

void TestDialogLanguage::aboutBoxFollows()
{
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(QString, english);
    QFETCH(QString, translated);
    TfrmAbout box;
    box.show(); // not modal: the rest of the program stays in reach
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(shown(&box, control), english);

    QVERIFY(UiTranslation::Install(language));
    QTRY_COMPARE(shown(&box, control), translated);
    // The home page still follows its caption on the bottom line.
    const QWidget *from = namedControl<QLabel>(&box, "Label4");
    QVERIFY(namedControl<QWidget>(&box, "ASLink3")->x() > from->geometry().right());

    QVERIFY(UiTranslation::Install(LanguageEnglish));
    QTRY_COMPARE(shown(&box, control), english);
}

void TestDialogLanguage::versionDialogFollows_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translated");
    // "a@b" is no host name: the check fails at once, without a request.
    QTest::newRow("German title") << 3 << "#title" << "New version check" << "Nach neuer Version suchen";
    QTest::newRow("German heading") << 3 << "Label1" << "Installed Version" << "Installiert";
    QTest::newRow("German close") << 3 << "BitBtn1" << "&Close" << "&Schließen";
    QTest::newRow("German failure") << 3 << "lLADate" << "Error" << "Fehler";
    QTest::newRow("German verdict") << 3 << "lWhat" << "Unable to connect to a@b!" << "Keine Verbindung zu a@b möglich.";
    QTest::newRow("Czech verdict") << 8 << "lWhat" << "Unable to connect to a@b!" << "Nelze se připojit k a@b.";
    QTest::newRow("Czech unfolded history") << 8 << "bHistory" << "History <<" << "Historie <<";
    // The installed release is the settings' own text, in no language.
    QTest::newRow("Czech installed date") << 8 << "lIVDate" << "January 20 2007" << "January 20 2007";
}

void TestDialogLanguage::versionDialogFollows()
{
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(QString, english);
    QFETCH(QString, translated);
    QPointer<TfrmCheckVersion> dialog = new TfrmCheckVersion(
        {QStringLiteral("v2.9"), QStringLiteral("January 20 2007"), QStringLiteral("pt.dat"), QStringLiteral("a@b")});
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTRY_COMPARE(shown(dialog, QStringLiteral("lWhat")), QStringLiteral("Unable to connect to a@b!"));
    if (control == QLatin1String("bHistory")) {
        auto *history = namedControl<QAbstractButton>(dialog, "bHistory");
        history->setEnabled(true);
        history->click();
    }
    QCOMPARE(shown(dialog, control), english);

    QVERIFY(UiTranslation::Install(language));
    QTRY_COMPARE(shown(dialog, control), translated);
    QVERIFY(UiTranslation::Install(LanguageEnglish));
    QTRY_COMPARE(shown(dialog, control), english);
    delete dialog;
}

QTEST_MAIN(TestDialogLanguage)
#include "tst_dialog_language.moc"
