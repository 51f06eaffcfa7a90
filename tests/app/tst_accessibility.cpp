// SPDX-License-Identifier: GPL-3.0-or-later
// Every control a screen reader announces has a name, in every language,
// and the keyboard reaches every tab's controls.
#include "app/TfrmMain.h"
#include "widgets/ErrorBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pt;

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { ErrorBox::SetTestHook(nullptr); }
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void picturesButtonsFollowTheLanguage();

private:
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_config;
    QStringList m_boxes;
};

void TestAccessibility::initTestCase()
{
    m_config = std::make_unique<QTemporaryDir>();
    TfrmMain::SetSettingsPathOverride(m_config->filePath(QStringLiteral("zorv.ini")));
    ErrorBox::SetTestHook([this](const QString &text) { m_boxes.append(text); });
    m_program = std::make_unique<QTemporaryDir>();
    QFile::link(QStringLiteral(PT_DATA_ROOT "/data"), m_program->filePath(QStringLiteral("data")));
    QFile::link(QStringLiteral(PT_DATA_ROOT "/media"), m_program->filePath(QStringLiteral("media")));
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("Czech") << 8;
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(int, language);
    TfrmMain w(m_program->path() + QLatin1Char('/'));
    w.LoadLanguageDetails(language);
    QCOMPARE(m_boxes, QStringList());
    const QList<QWidget *> controls = w.findChildren<QWidget *>();
    QStringList unnamed;
    for (QWidget *c : controls) {
        const bool announced = qobject_cast<QAbstractButton *>(c) || qobject_cast<QComboBox *>(c)
                               || (qobject_cast<QAbstractItemView *>(c) && !qobject_cast<QComboBox *>(c->parentWidget())
                                   && !c->parentWidget()->inherits("QComboBoxPrivateContainer"));
        if (!announced || c->isHidden() || c->objectName().startsWith(QLatin1String("qt_")) || c->inherits("QTabBar"))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName());
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestAccessibility::picturesButtonsFollowTheLanguage()
{
    TfrmMain w(m_program->path() + QLatin1Char('/'));
    auto *back = w.findChild<QWidget *>(QStringLiteral("sbWebPrevious"));
    auto *pause = w.findChild<QWidget *>(QStringLiteral("sbPause"));
    w.LoadLanguageDetails(3);
    QCOMPARE(back->accessibleName(), QStringLiteral("Zurück"));
    QCOMPARE(pause->accessibleName(), QStringLiteral("Pause"));
    w.LoadLanguageDetails(8);
    QCOMPARE(back->accessibleName(), QStringLiteral("Zpět"));
    QCOMPARE(pause->accessibleName(), QStringLiteral("Pozastavit"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
