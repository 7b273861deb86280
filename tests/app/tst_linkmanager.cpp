/*
 * Tests LinkManager, which reads links from a JSON file, picks the URL for the user's interface
 * language or a fallback, and opens it through a replaceable URL opener, reporting failures
 * through a replaceable warning function. The helper manager() writes a links file, saves the user
 * language and plugs in lambdas that record opened URLs in m_opened and warnings in m_warnings, so
 * no browser or message box appears. recordMessages captures each "[LinkManager]" log line into
 * g_messages for exact comparison, and TinyHttpServer stands in for the website when openLink
 * first checks that the user's-language page exists. initTestCase isolates settings once, and init
 * resets settings and all records before each test.
 */
#include "AppLanguage.h"
#include "LinkManager.h"
#include "TestServices.h"
#include "TestWait.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QWidget>

using namespace ov;

namespace {

// Messages of the link manager, caught so that tests can compare them whole.
QStringList g_messages;
// Handler that was active before recordMessages; it is kept to pass other messages on and to be
// restored at the end.
QtMessageHandler g_previousHandler = nullptr;

void recordMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Link manager lines are kept with a kind prefix, such as "warning: [LinkManager] ...", and
    // are not forwarded, so they do not reach the test log.
    if (text.startsWith(QLatin1String("[LinkManager]"))) {
        const char* kind = type == QtInfoMsg ? "info: " : type == QtWarningMsg ? "warning: " : "other: ";
        g_messages.append(QLatin1String(kind) + text);
        return;
    }
    g_previousHandler(type, context, text);
}

// One call of the warning function, kept so tests can check its parent, title and text.
struct Warning
{
    QWidget* parent = nullptr;
    QString title;
    QString text;
};

// A one-page web server on 127.0.0.1 that answers every request with `status`, or never
// when `status` is 0. It keeps the request heads it received.
class TinyHttpServer
{
public:
    explicit TinyHttpServer(int status)
        : m_status(status)
    {
        // One newConnection signal may stand for several waiting clients, so all pending
        // connections are drained.
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    // No port is given, so the system picks a free one; url() reads it back.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    void close() { m_server.close(); }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    const QList<QByteArray>& requests() const { return m_requests; }

private:
    void serve(QTcpSocket* socket)
    {
        // Per-connection buffer, shared by the lambda's copies, that gathers bytes until the head
        // of a request is complete.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // The head is kept without the blank line that ends it; any request body is ignored,
            // and clearing lets a second request on the same connection be recorded on its own.
            m_requests.append(buffer->left(end));
            buffer->clear();
            // Status 0 never answers and leaves the socket open, so the client's own time limit
            // has to run out.
            if (m_status == 0)
                return;
            // Answers below 300 carry a one-byte body, so Content-Length is 1; other statuses send
            // an empty body.
            const QByteArray body = m_status < 300 ? QByteArray("<") : QByteArray();
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(m_status) + " Answer\r\n"
                                "Content-Type: text/html\r\nConnection: close\r\n"
                                "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
            // A 206 answer states a range, as a server answering "Range: bytes=0-0" would.
            if (m_status == 206)
                answer += "Content-Range: bytes 0-0/1000\r\n";
            socket->write(answer + "\r\n" + body);
            // Connection: close plus disconnecting ends each exchange after one answer.
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    int m_status = 0;
    QList<QByteArray> m_requests;
};

// Finds the first header line whose name matches case-insensitively and returns its trimmed value;
// trimming drops the '\r' left by splitting on '\n', and an absent header gives an empty array.
// The request line has no colon and is skipped.
QByteArray headerValue(const QByteArray& head, const QByteArray& name)
{
    const QList<QByteArray> lines = head.split('\n');
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

} // namespace

class tst_linkmanager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void shippedLinks_data();
    void shippedLinks();
    void lookup_data();
    void lookup();
    void currentLanguage_data();
    void currentLanguage();
    void unreadableFile_data();
    void unreadableFile();
    void opensAtOnce_data();
    void opensAtOnce();
    void unavailable_data();
    void unavailable();
    void browserFailure();
    void preCheck_data();
    void preCheck();
    void preCheckWithClosedParent();

private:
    QString writeLinks(const QByteArray& json);
    // A manager over `json` for a user whose interface language is `language`, reporting
    // into this test instead of a browser and message boxes.
    std::unique_ptr<LinkManager> manager(const QByteArray& json, const QString& language);

    // Temporary directories for the settings and for the written links files; both must be valid
    // before any test runs.
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_files;
    // Numbers each written file, so files written by _data functions and by test bodies never
    // overwrite one another.
    int m_fileCount = 0;
    QList<QUrl> m_opened;
    // What the recording URL opener returns; setting it to false acts as a browser that failed to
    // open.
    bool m_browserWorks = true;
    QList<Warning> m_warnings;
};

void tst_linkmanager::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    QVERIFY(m_files.isValid());
    // Must succeed before any test saves a user language.
    QVERIFY(test::isolateSettings(m_settingsDir));
    // Installed once the settings are set up and kept until cleanupTestCase restores the previous
    // handler.
    g_previousHandler = qInstallMessageHandler(recordMessages);
}

void tst_linkmanager::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

void tst_linkmanager::init()
{
    // Removes the language saved by the previous test, so each test starts from empty settings.
    QSettings().clear();
    g_messages.clear();
    m_opened.clear();
    m_warnings.clear();
    m_browserWorks = true;
}

QString tst_linkmanager::writeLinks(const QByteArray& json)
{
    // Names run links1.json, links2.json and so on; a failed open or short write returns an empty
    // path, which is then what the manager is given.
    QFile file(m_files.filePath(QStringLiteral("links%1.json").arg(++m_fileCount)));
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        return QString();
    return file.fileName();
}

std::unique_ptr<LinkManager> tst_linkmanager::manager(const QByteArray& json,
                                                      const QString& language)
{
    // Saved before the manager is built, so the language is in place whenever the manager reads
    // it.
    AppLanguage::saveUserLanguage(language);
    auto result = std::make_unique<LinkManager>(writeLinks(json));
    result->setUrlOpener([this](const QUrl& url) {
        m_opened.append(url);
        // Read at each call, so a test may switch the browser to failing after building the
        // manager.
        return m_browserWorks;
    });
    result->setWarningFunction([this](QWidget* parent, const QString& title, const QString& text) {
        m_warnings.append({parent, title, text});
    });
    return result;
}

void tst_linkmanager::shippedLinks_data()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = AppLanguage::supportedLanguages();
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every interface language has its own page of each of the three links the program opens.
void tst_linkmanager::shippedLinks()
{
    QFETCH(QString, language);
    AppLanguage::saveUserLanguage(language);
    // Default-constructed, so it reads the links shipped with the program; any captured message
    // would mean they failed to load.
    LinkManager shipped;
    QVERIFY(g_messages.isEmpty());

    // Expected first path segment: the code lower-cased with '_' turned into '-', so a code such
    // as "ab_CD" gives "/ab-cd/".
    const QString segment = QLatin1Char('/') + language.toLower().replace(QLatin1Char('_'), QLatin1Char('-')) + QLatin1Char('/');
    static const struct
    {
        const char* group;
        const char* key;
    } links[] = {{"support", "help"}, {"support", "contact"}, {"website", "home"}};
    for (const auto& link : links) {
        const QString address = shipped.getLink(QLatin1String(link.group), QLatin1String(link.key));
        const QUrl url(address);
        QVERIFY2(url.isValid(), qPrintable(address));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), QStringLiteral("orvelle.example"));
        QVERIFY2(url.path().startsWith(segment), qPrintable(address));
        // Naming the language explicitly must give the same page as using the current one.
        QCOMPARE(shipped.getLink(QLatin1String(link.group), QLatin1String(link.key), language), address);
    }
    // instance() must hand back one shared object.
    QCOMPARE(LinkManager::instance(), LinkManager::instance());
}

void tst_linkmanager::lookup_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    // Only a plain string or an object of language strings is a link; numbers, arrays and a group
    // that is not an object give an empty string.
    static const struct
    {
        const char* name;
        const char* group;
        const char* key;
        const char* language;
        const char* expected;
    } cases[] = {
        {"string for every language", "g", "plain", "de", "https://x/plain"},
        {"own language", "g", "all", "de", "https://x/de"},
        {"missing language: fallback", "g", "all", "ja", "https://x/fr"},
        {"empty entry: fallback", "g", "emptyDe", "de", "https://x/fr"},
        {"non-string entry: fallback", "g", "numberDe", "de", "https://x/fr"},
        {"no fallback entry: en", "g", "onlyEn", "de", "https://x/en"},
        {"empty fallback entry: en", "g", "emptyFr", "de", "https://x/en"},
        {"nothing usable", "g", "none", "de", ""},
        {"missing key", "g", "absent", "de", ""},
        {"number value", "g", "number", "de", ""},
        {"array value", "g", "array", "de", ""},
        {"missing group", "absent", "plain", "de", ""},
        {"group not an object", "notGroup", "plain", "de", ""},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.group) << QString::fromUtf8(c.key)
                              << QString::fromUtf8(c.language) << QString::fromUtf8(c.expected);
}

void tst_linkmanager::lookup()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    // The metadata makes "fr" the fallback. Each row passes its own language to getLink, and the
    // expected results trace the order own language, then "fr", then "en", then empty: numberDe
    // holds 7 for de, so the fr string wins, and none has no usable string at all.
    const auto links = manager(R"({
        "metadata": {"supported_languages": ["fr", "de", "en"], "fallback_language": "fr"},
        "g": {
            "plain": "https://x/plain",
            "all": {"en": "https://x/en", "fr": "https://x/fr", "de": "https://x/de"},
            "emptyDe": {"en": "https://x/en", "fr": "https://x/fr", "de": ""},
            "numberDe": {"en": "https://x/en", "fr": "https://x/fr", "de": 7},
            "onlyEn": {"en": "https://x/en"},
            "emptyFr": {"en": "https://x/en", "fr": ""},
            "none": {"de": "", "fr": null, "en": []},
            "number": 12,
            "array": ["https://x/a"]
        },
        "notGroup": "https://x/plain"
    })",
                               QStringLiteral("en"));
    QCOMPARE(links->getLink(group, key, language), expected);
}

void tst_linkmanager::currentLanguage_data()
{
    QTest::addColumn<QByteArray>("metadata");
    QTest::addColumn<QString>("userLanguage");
    QTest::addColumn<QString>("shown");

    QTest::newRow("supported") << QByteArray(R"({"supported_languages": ["en", "de"]})")
                               << "de" << "de";
    QTest::newRow("not supported: fallback")
        << QByteArray(R"({"supported_languages": ["en", "fr"], "fallback_language": "fr"})")
        << "de" << "fr";
    // Only "de" is a usable code in this list, so the user's language is shown.
    QTest::newRow("empty codes skipped")
        << QByteArray(R"({"supported_languages": ["", "de", 3]})") << "de" << "de";
    // Without a list, the fallback language is the only one supported, so a "de" user gets "fr" in
    // the next row.
    QTest::newRow("no list: only the fallback")
        << QByteArray(R"({"fallback_language": "fr"})") << "fr" << "fr";
    QTest::newRow("no list, other language") << QByteArray(R"({"fallback_language": "fr"})")
                                             << "de" << "fr";
    QTest::newRow("no metadata: en") << QByteArray("{}") << "de" << "en";
    // The user's language is not listed and the fallback code is empty, so the lookup stays with
    // "en".
    QTest::newRow("empty fallback keeps en")
        << QByteArray(R"({"supported_languages": ["fr"], "fallback_language": ""})") << "de"
        << "en";
}

void tst_linkmanager::currentLanguage()
{
    QFETCH(QByteArray, metadata);
    QFETCH(QString, userLanguage);
    QFETCH(QString, shown);
    const auto links = manager(R"({"metadata": )" + metadata + R"(, "g": {"k": {
        "en": "en", "fr": "fr", "de": "de"}}})",
                               userLanguage);
    // getLink without a language and getLinkWithFallback must agree for every metadata shape.
    QCOMPARE(links->getLink(QStringLiteral("g"), QStringLiteral("k")), shown);
    QCOMPARE(links->getLinkWithFallback(QStringLiteral("g"), QStringLiteral("k")), shown);
    QVERIFY(g_messages.isEmpty());
}

void tst_linkmanager::unreadableFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << m_files.filePath(QStringLiteral("absent.json"));
    // Written while the rows are built; the file stays in m_files until the test body reads it.
    QTest::newRow("not JSON") << writeLinks("{ \"support\": ");
    // Valid JSON, but with an array at the top instead of an object.
    QTest::newRow("array") << writeLinks(R"([{"support": {"help": "https://x/"}}])");
}

void tst_linkmanager::unreadableFile()
{
    QFETCH(QString, path);
    AppLanguage::saveUserLanguage(QStringLiteral("de"));
    LinkManager links(path);
    links.setUrlOpener([this](const QUrl& url) {
        m_opened.append(url);
        return true;
    });
    links.setWarningFunction([this](QWidget* parent, const QString& title, const QString& text) {
        m_warnings.append({parent, title, text});
    });

    // Missing, malformed and array-rooted files all give exactly this one warning.
    QCOMPARE(g_messages, QStringList{QStringLiteral(
                             "warning: [LinkManager] Failed to load links.json. Link actions "
                             "will use built-in fallbacks.")});
    QWidget parent;
    // After that load failure, openLink returns false, calls no opener and shows one "Link
    // unavailable" warning.
    QVERIFY(!links.openLink(QStringLiteral("support"), QStringLiteral("help"), &parent));
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first().title, QStringLiteral("Link unavailable"));
}

void tst_linkmanager::opensAtOnce_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("opened");

    // In each case the page is settled without asking the server: the user is on the fallback, the
    // link is one string, the user's entry is missing, the language is not in the file, or the
    // fallback is not an http page, so the chosen page is opened at once.
    static const struct
    {
        const char* name;
        const char* language;
        const char* key;
        const char* opened;
    } cases[] = {
        {"user on the fallback language", "en", "all", "URL/en"},
        {"plain string", "de", "plain", "URL/plain"},
        {"no entry for the user's language", "de", "onlyEn", "URL/en"},
        {"language not in the file", "ja", "all", "URL/en"},
        {"fallback page not on the web", "de", "ftpFallback", "URL/de"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.language) << QString::fromUtf8(c.key)
                              << QString::fromUtf8(c.opened);
}

// No pre-check where it could not change the page: the server must see no request.
void tst_linkmanager::opensAtOnce()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, opened);

    // Answers 206, so any pre-check that reached the server would succeed; the test catches it by
    // the recorded request instead.
    TinyHttpServer server(206);
    QVERIFY(server.listen());
    const QByteArray base = server.url(QString()).toUtf8();
    QByteArray json = R"({
        "metadata": {"supported_languages": ["en", "de", "fr"], "fallback_language": "en"},
        "g": {
            "plain": "URL/plain",
            "all": {"en": "URL/en", "de": "URL/de"},
            "onlyEn": {"en": "URL/en", "fr": "URL/fr"},
            "ftpFallback": {"en": "ftp://files.example/en", "de": "URL/de"}
        }})";
    json.replace("URL", base);
    const auto links = manager(json, language);

    QWidget parent;
    QVERIFY(links->openLink(QStringLiteral("g"), key, &parent));
    QCOMPARE(m_opened, QList<QUrl>{QUrl(opened.replace(QLatin1String("URL"), QString::fromUtf8(base)))});
    // Lets queued socket events run once, so a request that had been sent would show up in
    // server.requests().
    QCoreApplication::processEvents();
    QVERIFY(server.requests().isEmpty());
    QVERIFY(m_warnings.isEmpty());
    QVERIFY(g_messages.isEmpty());
}

void tst_linkmanager::unavailable_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("withParent");

    static const struct
    {
        const char* name;
        const char* group;
        const char* key;
    } cases[] = {
        {"missing group", "absent", "help"},
        {"missing key", "support", "absent"},
        {"number value", "support", "number"},
        {"all entries empty", "support", "empty"},
        // Only web pages go to the browser; anything else is no configured page.
        {"local file", "support", "file"},
        {"script", "support", "script"},
        {"other program's scheme", "support", "mail"},
    };
    // Every case runs twice; without a parent window openLink must stay silent and show no
    // warning.
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromUtf8(c.group) << QString::fromUtf8(c.key) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, no parent").arg(QLatin1String(c.name))))
            << QString::fromUtf8(c.group) << QString::fromUtf8(c.key) << false;
    }
}

void tst_linkmanager::unavailable()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(bool, withParent);

    // There is no fallback_language, so the manager's default applies. In "mail" the user's de
    // entry is a mailto link while en has an https page, and openLink still reports no page.
    const auto links = manager(R"json({
        "metadata": {"supported_languages": ["en", "de"]},
        "support": {
            "number": 5,
            "empty": {"en": "", "de": ""},
            "file": "file:///etc/passwd",
            "script": {"en": "javascript:alert(1)", "de": "javascript:alert(2)"},
            "mail": {"de": "mailto:help@orvelle.example", "en": "https://orvelle.example/en/"}
        }})json",
                               QStringLiteral("de"));
    QWidget parent;
    QVERIFY(!links->openLink(group, key, withParent ? &parent : nullptr));
    QVERIFY(m_opened.isEmpty());
    if (!withParent) {
        QVERIFY(m_warnings.isEmpty());
        return;
    }
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first().parent, &parent);
    QCOMPARE(m_warnings.first().title, QStringLiteral("Link unavailable"));
    QCOMPARE(m_warnings.first().text, QStringLiteral("The requested page link is not configured."));
}

void tst_linkmanager::browserFailure()
{
    const auto links = manager(R"({"site": {"home": "https://orvelle.example/"}})",
                               QStringLiteral("en"));
    // No metadata here; the single string is used whatever the language.
    m_browserWorks = false;

    // With no parent, the failed browser gives false and no warning, though the opener is still
    // called, as the later count of 2 shows.
    QVERIFY(!links->openLink(QStringLiteral("site"), QStringLiteral("home"), nullptr));
    QVERIFY(m_warnings.isEmpty());

    QWidget parent;
    QVERIFY(!links->openLink(QStringLiteral("site"), QStringLiteral("home"), &parent));
    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first().parent, &parent);
    QCOMPARE(m_warnings.first().title, QStringLiteral("Unable to open browser"));
    // The warning text carries the URL so the user can open it by hand.
    QCOMPARE(m_warnings.first().text,
             QStringLiteral("Unable to open the default browser.\n\nPlease visit this link "
                            "manually:\nhttps://orvelle.example/"));
}

void tst_linkmanager::preCheck_data()
{
    QTest::addColumn<int>("status"); // 0: no answer; -1: nobody listens
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<QString>("log"); // "": none

    // Only 404, 410 and 403 count as a missing page and send the user to the en page with an info
    // line; 2xx keeps the de page silently, and 401, 500, a refused connection or no answer keep
    // the de page with a warning.
    static const struct
    {
        const char* name;
        int status;
        bool fallback;
        const char* log;
    } cases[] = {
        {"206 partial content", 206, false, ""},
        {"200 whole page", 200, false, ""},
        {"404 not found", 404, true, "info"},
        {"410 gone", 410, true, "info"},
        {"403 access denied", 403, true, "info"},
        {"401 authentication", 401, false, "warning"},
        {"500 server fault", 500, false, "warning"},
        {"connection refused", -1, false, "warning"},
        {"no answer within 3.5 s", 0, false, "warning"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.status << c.fallback << QString::fromUtf8(c.log);
}

void tst_linkmanager::preCheck()
{
    QFETCH(int, status);
    QFETCH(bool, fallback);
    QFETCH(QString, log);

    // For -1 a server is still built to take a port for the URLs, then closed before openLink so
    // the connection is refused.
    TinyHttpServer server(qMax(status, 0));
    QVERIFY(server.listen());
    const QString de = server.url(QStringLiteral("/de/help"));
    const QString en = server.url(QStringLiteral("/en/help"));
    if (status < 0)
        server.close();
    const auto links = manager(QStringLiteral(R"({
        "metadata": {"supported_languages": ["en", "de"], "fallback_language": "en"},
        "support": {"help": {"en": "%1", "de": "%2"}}})")
                                   .arg(en, de)
                                   .toUtf8(),
                               QStringLiteral("de"));

    QWidget parent;
    QElapsedTimer clock;
    clock.start();
    // openLink returns true at once, while the opener is only called after the check ends.
    QVERIFY(links->openLink(QStringLiteral("support"), QStringLiteral("help"), &parent));
    QVERIFY(m_opened.isEmpty()); // the answer comes first
    // Polls for the one opened URL, with 8000 passed as the limit, well above the 3.5 s of the
    // no-answer case.
    OV_TRY_COMPARE(m_opened.size(), 1, 8000);
    QCOMPARE(m_opened.first(), QUrl(fallback ? en : de));
    // A coarse timer may fire up to 5 % early.
    if (status == 0)
        QVERIFY2(clock.elapsed() >= 3325, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(m_warnings.isEmpty());

    if (status >= 0) {
        // Exactly one request for the de page, asking only for its first byte.
        QCOMPARE(server.requests().size(), 1);
        const QByteArray head = server.requests().first();
        QVERIFY2(head.startsWith("GET /de/help HTTP/1.1\r\n"), head.constData());
        QCOMPARE(headerValue(head, "Range"), QByteArray("bytes=0-0"));
        QCOMPARE(headerValue(head, "User-Agent"), QByteArray("Orvelle/1.2"));
    }

    if (log.isEmpty()) {
        QCOMPARE(g_messages, QStringList());
    } else if (log == QLatin1String("info")) {
        QCOMPARE(g_messages,
                 QStringList{QStringLiteral("info: [LinkManager] Language page is missing, "
                                            "falling back to \"en\" : \"%1\" -> \"%2\"")
                                 .arg(de, en)});
    } else {
        QCOMPARE(g_messages.size(), 1);
        const QString prefix = QStringLiteral("warning: [LinkManager] Unable to pre-check link, "
                                              "opening configured URL: \"%1\" \"")
                                   .arg(de);
        // Past the prefix there must be at least a reason and the closing quote.
        QVERIFY2(g_messages.first().startsWith(prefix) && g_messages.first().size() > prefix.size() + 1,
                 qPrintable(g_messages.first()));
    }

    // The network manager of the check is gone once it has ended.
    OV_TRY_VERIFY(links->findChildren<QObject*>().isEmpty(), 5000);
}

// The window that asked may close while the server thinks; a failed browser then has no
// one to tell.
void tst_linkmanager::preCheckWithClosedParent()
{
    // 404 sends both opens to the en page once the check ends.
    TinyHttpServer server(404);
    QVERIFY(server.listen());
    const QString de = server.url(QStringLiteral("/de/help"));
    const QString en = server.url(QStringLiteral("/en/help"));
    const auto links = manager(QStringLiteral(R"({
        "metadata": {"supported_languages": ["en", "de"]},
        "support": {"help": {"en": "%1", "de": "%2"}}})")
                                   .arg(en, de)
                                   .toUtf8(),
                               QStringLiteral("de"));
    m_browserWorks = false;

    // Deleted while its check is still waiting for the server; the second request starts while the
    // first is in flight.
    auto* closing = new QWidget;
    QVERIFY(links->openLink(QStringLiteral("support"), QStringLiteral("help"), closing));
    delete closing;
    QWidget staying;
    QVERIFY(links->openLink(QStringLiteral("support"), QStringLiteral("help"), &staying));

    OV_TRY_COMPARE(m_opened.size(), 2, 8000);
    // Both checks finish and open the en page, even the one whose window is gone.
    QCOMPARE(m_opened, (QList<QUrl>{QUrl(en), QUrl(en)}));
    // Only the window still alive gets the browser warning; none is shown for the deleted one.
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first().parent, &staying);
    QCOMPARE(m_warnings.first().title, QStringLiteral("Unable to open browser"));
    QCOMPARE(m_warnings.first().text,
             QStringLiteral("Unable to open the default browser.\n\nPlease visit this link "
                            "manually:\n") + en);
}

QTEST_MAIN(tst_linkmanager)
#include "tst_linkmanager.moc"
