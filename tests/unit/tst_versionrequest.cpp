#include "system/versionrequest.h"
#include "tests/support/versionserver.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>

/// What the update server's answers, of whatever kind, are taken for.
class TestVersionRequest : public QObject
{
    Q_OBJECT

private slots:
    void url_data();
    void url();
    void proxy_data();
    void proxy();
    void proxyForAWholeName();
    void request();
    void requestByProxy();
    void systemsProxyIsNotAsked();
    void answers_data();
    void answers();
    void slowBody();
    void droppedConnection_data();
    void droppedConnection();
    void noServer();
    void noSuchScheme();
    void junkIsCutOff();
    void junkInPiecesIsCutOff();
    void endlessJunkIsGivenUp();
    void compressedJunkIsCutOff();
    void waitsWithoutLimit();
    void destroyedWhileWaiting();
};

namespace {

/// Waits for the end of a request; its text.
QString textOf(const VersionServer &server)
{
    const VersionRequest request(versionUrl(server.address()));
    if (!QTest::qWaitFor([&] { return request.isFinished(); }, 20000)) {
        return QStringLiteral("(not finished)");
    }
    return request.text();
}

constexpr int tenMegabytes = 10 * 1024 * 1024;

} // namespace

void TestVersionRequest::url_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("url");
    QTest::newRow("compiled in") << QString()
                                 << QStringLiteral("http://update.tarvenworks.example"
                                                   "/lumikey/version");
    QTest::newRow("other host") << QStringLiteral("http://127.0.0.1:8080")
                                << QStringLiteral("http://127.0.0.1:8080/lumikey/version");
    QTest::newRow("slash at the end") << QStringLiteral("http://there.example/")
                                      << QStringLiteral("http://there.example/lumikey/version");
}

void TestVersionRequest::url()
{
    QFETCH(QString, server);
    QTEST(versionUrl(server).toString(), "url");
}

void TestVersionRequest::proxy_data()
{
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QString>("except");
    QTest::addColumn<QString>("way");
    const auto row = [](const char *name, const char *proxy, const char *except, const char *way) {
        QTest::newRow(name) << QString::fromLatin1(proxy) << QString::fromLatin1(except)
                            << QString::fromLatin1(way);
    };
    row("none", "", "", "direct");
    row("address", "http://proxy.example:3128", "", "http proxy.example 3128");
    row("without scheme", "proxy.example:3128", "", "http proxy.example 3128");
    row("without port", "http://proxy.example", "", "http proxy.example 8080");
    row("number", "10.1.2.3:80/", "", "http 10.1.2.3 80");
    row("socks", "socks5://proxy.example", "", "socks proxy.example 1080");
    row("blanks", "  ", "", "direct");
    row("nonsense", "http://", "", "direct");
    row("another host excepted", "proxy.example:1", "localhost, other.example",
        "http proxy.example 1");
    row("host excepted", "proxy.example:1", "localhost, Update.There.example", "direct");
    row("domain excepted", "proxy.example:1", "there.example", "direct");
    row("domain in other letters", "proxy.example:1", "There.Example", "direct");
    row("domain with a dot", "proxy.example:1", ".there.example", "direct");
    row("end of a name", "proxy.example:1", "here.example", "http proxy.example 1");
    row("name and password", "http://me:secret@proxy.example:1", "",
        "http proxy.example 1 me secret");
    row("socks, name and password", "socks5://me:secret@proxy.example:1", "",
        "socks proxy.example 1 me secret");
    row("all excepted", "proxy.example:1", "*", "direct");
    row("empty exceptions", "proxy.example:1", ",,", "http proxy.example 1");
}

void TestVersionRequest::proxy()
{
    QFETCH(QString, proxy);
    QFETCH(QString, except);
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("http_proxy"), proxy);
    environment.insert(QStringLiteral("no_proxy"), except);
    const QNetworkProxy found =
        proxyFor(versionUrl(QStringLiteral("http://update.there.example")), environment);
    const bool isDirect = found.type() == QNetworkProxy::NoProxy;
    const bool isHttp = found.type() == QNetworkProxy::HttpProxy;
    const QString way =
        isDirect
            ? QStringLiteral("direct")
            : QStringLiteral("%1 %2 %3 %4 %5")
                  .arg(isHttp ? QStringLiteral("http") : QStringLiteral("socks"), found.hostName())
                  .arg(found.port())
                  .arg(found.user(), found.password())
                  .trimmed();
    QTEST(way, "way");
}

/// The dot at the end of a whole name is no exception to be found there.
void TestVersionRequest::proxyForAWholeName()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("http_proxy"), QStringLiteral("proxy.example:1"));
    environment.insert(QStringLiteral("no_proxy"), QStringLiteral(",localhost,"));
    const QUrl url(QStringLiteral("http://update.there.example./lumikey/version"));
    QCOMPARE(proxyFor(url, environment).type(), QNetworkProxy::HttpProxy);
}

void TestVersionRequest::requestByProxy()
{
    VersionServer proxy;
    proxy.answerWith("1.0.9");
    qputenv("http_proxy", proxy.address().toLatin1());
    const VersionRequest request(versionUrl(QStringLiteral("http://nowhere.invalid")));
    QTRY_VERIFY(request.isFinished());
    qunsetenv("http_proxy");
    QCOMPARE(request.text(), QStringLiteral("1.0.9"));
    QCOMPARE(proxy.requests.size(), 1);
    const QByteArray head = proxy.requests.constFirst();
    QVERIFY2(head.startsWith("GET http://nowhere.invalid/lumikey/version HTTP/1.1\r\n"),
             head.constData());
}

void TestVersionRequest::systemsProxyIsNotAsked()
{
    // What the system would say, a proxy that waits for ever, say, is not waited for.
    class Asked : public QNetworkProxyFactory
    {
    public:
        explicit Asked(int &count)
            : questions(count)
        {}
        QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery & /*query*/) override
        {
            ++questions;
            return {QNetworkProxy::NoProxy};
        }

    private:
        int &questions;
    };
    int questions = 0;
    QNetworkProxyFactory::setApplicationProxyFactory(new Asked(questions)); // which is taken over
    VersionServer server;
    server.answerWith("1.0.4");
    QCOMPARE(textOf(server), QStringLiteral("1.0.4"));
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    QCOMPARE(questions, 0);
}

void TestVersionRequest::request()
{
    VersionServer server;
    server.answerWith("1.0.4");
    QCOMPARE(textOf(server), QStringLiteral("1.0.4"));
    QCOMPARE(server.requests.size(), 1);
    const QByteArray head = server.requests.constFirst();
    QVERIFY2(head.startsWith("GET /lumikey/version HTTP/1.1\r\n"), head.constData());
}

void TestVersionRequest::answers_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, const QByteArray &status, const QByteArray &body,
                        const QByteArray &headers = {}) {
        QTest::newRow(name) << status << headers << body << QString::fromUtf8(body);
    };
    row("version", "200 OK", "1.0.4");
    row("empty", "200 OK", "");
    row("line feed", "200 OK", "1.0.5\n");
    row("blanks", "200 OK", " \t1.0.5 \r\n\r\n");
    row("not numbers", "200 OK", "one point five");
    row("UTF-8", "200 OK", "1.0.5 \xc3\xa4\xe2\x82\xac");
    row("not UTF-8", "200 OK", "1.0.5\xff\xfe");
    row("NUL", "200 OK", QByteArray("1.0\0.5", 6));
    row("missing page", "404 Not Found", "<html><body>404 Not Found</body></html>");
    row("server error", "500 Internal Server Error", "<h1>Oops</h1>\n");
    row("wants a name and a password", "401 Unauthorized", "no",
        "WWW-Authenticate: Basic realm=\"x\"\r\n");
    row("redirect", "302 Found", "moved", "Location: /elsewhere\r\n");
    row("redirect to the same", "301 Moved Permanently", "", "Location: /lumikey/version\r\n");
    row("64 KiB", "200 OK", QByteArray(65'536, '1'));
    QTest::newRow("one byte more") << QByteArray("200 OK") << QByteArray()
                                   << QByteArray(65'537, '1') << QString(65'536, QLatin1Char('1'));
}

void TestVersionRequest::answers()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, headers);
    QFETCH(QByteArray, body);
    VersionServer server;
    server.answerWith(body, status, headers);
    QTEST(textOf(server), "text");
    QCOMPARE(server.requests.size(), 1); // no redirect is followed
}

void TestVersionRequest::slowBody()
{
    VersionServer server;
    server.answerWith("1.0.10");
    server.pieceBytes = 1;
    server.pauseMs = 5;
    QCOMPARE(textOf(server), QStringLiteral("1.0.10"));
}

void TestVersionRequest::droppedConnection_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("text");
    QTest::newRow("at once") << QByteArray() << QString();
    QTest::newRow("in the head") << QByteArray("HTTP/1.1 200 OK\r\nContent-") << QString();
    QTest::newRow("in the body") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n1.0.")
                                 << QStringLiteral("1.0.");
    QTest::newRow("no length") << QByteArray("HTTP/1.0 200 OK\r\n\r\n1.0.9")
                               << QStringLiteral("1.0.9");
    QTest::newRow("not HTTP") << QByteArray("SSH-2.0-something\r\n") << QString();
}

void TestVersionRequest::droppedConnection()
{
    QFETCH(QByteArray, answer);
    VersionServer server;
    server.answer = answer;
    QTEST(textOf(server), "text");
}

void TestVersionRequest::noServer()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    const VersionRequest request(versionUrl(address));
    QTRY_VERIFY(request.isFinished());
    QCOMPARE(request.text(), QString());
}

void TestVersionRequest::noSuchScheme()
{
    for (const char *server : {"nonsense://there", "no address at all", "http://"}) {
        const VersionRequest request(versionUrl(QString::fromLatin1(server)));
        QTRY_VERIFY(request.isFinished());
        QCOMPARE(request.text(), QString());
    }
}

void TestVersionRequest::junkIsCutOff()
{
    VersionServer server;
    server.answerWith(QByteArray(tenMegabytes, 'x'));
    QCOMPARE(textOf(server), QString(VersionRequest::maxBytes, QLatin1Char('x')));
}

void TestVersionRequest::junkInPiecesIsCutOff()
{
    VersionServer server;
    server.answerWith(QByteArray(2 * VersionRequest::maxBytes, 'x'));
    server.pieceBytes = 40'000; // the second piece reaches beyond the limit
    server.pauseMs = 50;
    QCOMPARE(textOf(server), QString(VersionRequest::maxBytes, QLatin1Char('x')));
}

void TestVersionRequest::endlessJunkIsGivenUp()
{
    VersionServer server;
    // More is promised than ever comes: only a reader that stops gets to the end.
    server.answer =
        "HTTP/1.1 200 OK\r\nContent-Length: 99999999\r\n\r\n" + QByteArray(tenMegabytes, 'x');
    server.then = VersionServer::Then::KeepOpen;
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { warnings << text; });
    const int size = textOf(server).size();
    qInstallMessageHandler(before);
    QCOMPARE(size, VersionRequest::maxBytes);
    QCOMPARE(warnings, QStringList()); // nothing is read of what was given up
}

void TestVersionRequest::compressedJunkIsCutOff()
{
    // Qt asks for this form by itself; ten megabytes become ten thousand bytes.
    const QByteArray packed = qCompress(QByteArray(tenMegabytes, 'x')).mid(4); // without its length
    VersionServer server;
    server.answerWith(packed, "200 OK", "Content-Encoding: deflate\r\n");
    QCOMPARE(textOf(server), QString(VersionRequest::maxBytes, QLatin1Char('x')));
}

void TestVersionRequest::waitsWithoutLimit()
{
    VersionServer server;
    server.then = VersionServer::Then::KeepOpen;
    const VersionRequest request(versionUrl(server.address()));
    QTRY_COMPARE(server.requests.size(), 1);
    QTest::qWait(1000);
    QVERIFY(!request.isFinished());
}

void TestVersionRequest::destroyedWhileWaiting()
{
    VersionServer server;
    server.then = VersionServer::Then::KeepOpen;
    auto request = std::make_unique<VersionRequest>(versionUrl(server.address()));
    QTRY_COMPARE(server.requests.size(), 1);
    QElapsedTimer timer;
    timer.start();
    request.reset();
    QVERIFY(timer.elapsed() < 1000);
}

QTEST_GUILESS_MAIN(TestVersionRequest)
#include "tst_versionrequest.moc"
