// SPDX-License-Identifier: GPL-3.0-or-later
// A save that fails midway keeps the old file byte for byte. The failure
// is a real one: the file-size limit of the process (RLIMIT_FSIZE) makes
// the kernel refuse writes past a few bytes, just as a full disk does.
#include "model/RunError.h"
#include "model/TextFile.h"
#include "settings/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace pt;

namespace {

// While alive, no file of this process can grow past bytes.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_ok = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_ok = false;
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

const QByteArray kOldIni = "; written by hand\r\n[Other]\r\nTheme=dark\r\nSound=0\r\n\r\n[Main]\r\nLanguage=4\r\n"
                           "Top=100\r\nLeft=200\r\nWidth=1100\r\n";

} // namespace

class TestSafeSave : public QObject
{
    Q_OBJECT
private slots:
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
};

void TestSafeSave::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("zorv.ini, nothing can be written") << false << qint64(1);
    QTest::newRow("zorv.ini, cut midway") << false << qint64(40);
    QTest::newRow("history, nothing can be written") << true << qint64(1);
    QTest::newRow("history, cut midway") << true << qint64(300);
}

void TestSafeSave::failedSaveKeepsOldFile()
{
    QFETCH(bool, history);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString path =
        history ? folder + QStringLiteral("data/system/searchhistory.dat") : folder + QStringLiteral("zorv.ini");
    QByteArray old;
    QStringList entries;
    for (int i = 0; i < 30; ++i) {
        old += "old query " + QByteArray::number(i) + "\r\n";
        entries.append(QStringLiteral("a longer new query number %1").arg(i));
    }
    if (!history)
        old = kOldIni;
    writeFile(path, old);
    {
        const FileSizeLimit full{rlim_t(limit)};
        QVERIFY(full.ok());
        if (history) {
            try {
                WriteSearchHistory(folder, entries, folder + QStringLiteral("user/"));
                QFAIL("no error");
            } catch (const IoError &e) {
                QCOMPARE(e.message(), QStringLiteral("Disk write error"));
                QCOMPARE(e.detail(), path);
            }
        } else {
            WriteUserSettings(path, {2, 300, 400, 1300}); // errors are ignored
        }
    }
    QCOMPARE(contents(path), old);
    // No temporary file is left behind, in either place.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(path).fileName()});
    QVERIFY(!QFile::exists(folder + QStringLiteral("user/searchhistory.dat")));
}

QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safesave.moc"
