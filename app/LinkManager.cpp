/*
 * Opens configured web pages from a JSON link table, picking the address for the interface
 * language. When the language's address differs from the fallback language's, openLink first sends
 * a one-byte GET. It opens the fallback only if the server answers that the page is missing or
 * refused; otherwise it opens the language's own address. Browser opening and warnings go through
 * replaceable function members, set by setUrlOpener and setWarningFunction. A single lazily
 * created instance serves the program.
 */
#include "LinkManager.h"

#include "AppLanguage.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// How long the pre-check may wait. After that, the reply is aborted and the configured address is
// opened as it is.
constexpr int preCheckTimeoutMs = 3500;
// A dynamic property set on a reply that the timer aborted, so the finished handler can tell a
// time-out from other failures.
const char timedOutProperty[] = "orvelleTimedOut";

bool isHttpUrl(const QString& text)
{
    // TolerantMode accepts loosely typed addresses. A text without a scheme yields an empty scheme
    // and so counts as not a web address.
    const QString scheme = QUrl(text, QUrl::TolerantMode).scheme();
    return scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
           || scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

// The errors by which a server says that the page itself is missing or refused; anything
// else (no connection, time-out, a server fault) says nothing about the page.
bool meansPageMissing(int httpStatus, QNetworkReply::NetworkError error)
{
    // Example: a 404 status returns true whatever the error. A 503 status with a server error
    // returns false, so the language's address is still opened.
    if (httpStatus == 404 || httpStatus == 410)
        return true;
    switch (error) {
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentReSendError:
        return true;
    default:
        return false;
    }
}

} // namespace

LinkManager* LinkManager::m_instance = nullptr;

LinkManager* LinkManager::instance()
{
    if (!m_instance)
        m_instance = new LinkManager;
    return m_instance;
}

LinkManager::LinkManager(QObject* parent)
    : LinkManager(QStringLiteral(":/data/links.json"), parent)
{
}

LinkManager::LinkManager(const QString& linksFile, QObject* parent)
    : QObject(parent)
    , m_linksFile(linksFile)
    , m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
    , m_warn([](QWidget* parentWidget, const QString& title, const QString& text) {
        QMessageBox::warning(parentWidget, title, text, QMessageBox::Ok);
    })
{
    if (!loadLinks())
        qWarning() << "[LinkManager] Failed to load links.json. Link actions will use built-in "
                      "fallbacks.";

    // The interface language is fixed for the run: changing it restarts the program.
    const QString language = ov::AppLanguage::effectiveLanguage();
    // A language that the link file does not list maps to the file's fallback language, which
    // every lookup also tries second.
    m_currentLanguage = m_supportedLanguages.contains(language) ? language : m_fallbackLanguage;
}

bool LinkManager::loadLinks()
{
    QFile file(m_linksFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    const QJsonObject root = document.object();

    const QJsonObject metadata = root.value(QStringLiteral("metadata")).toObject();
    // The list is rebuilt from the file. A missing or empty fallback_language keeps the current
    // fallback, and an empty language list becomes just the fallback.
    m_supportedLanguages.clear();
    const QJsonArray languages = metadata.value(QStringLiteral("supported_languages")).toArray();
    for (const QJsonValue& language : languages) {
        const QString code = language.toString();
        if (!code.isEmpty())
            m_supportedLanguages.append(code);
    }
    const QString fallback = metadata.value(QStringLiteral("fallback_language")).toString();
    if (!fallback.isEmpty())
        m_fallbackLanguage = fallback;
    if (m_supportedLanguages.isEmpty())
        m_supportedLanguages = QStringList{m_fallbackLanguage};

    m_links = root;
    return true;
}

QString LinkManager::getLink(const QString& group, const QString& key) const
{
    return getLink(group, key, m_currentLanguage);
}

QString LinkManager::getLink(const QString& group, const QString& key,
                             const QString& language) const
{
    // A link is either a plain string used for every language or an object keyed by language.
    // Example: with {"en": A, "fr": B}, language "de" and fallback "en", the candidates yield A.
    const QJsonValue value = m_links.value(group).toObject().value(key);
    if (value.isString())
        return value.toString();
    const QJsonObject perLanguage = value.toObject();
    if (perLanguage.isEmpty())
        return QString();
    const QString candidates[] = {language, m_fallbackLanguage, QStringLiteral("en")};
    for (const QString& candidate : candidates) {
        const QString address = perLanguage.value(candidate).toString();
        if (!address.isEmpty())
            return address;
    }
    return QString();
}

QString LinkManager::getLinkWithFallback(const QString& group, const QString& key) const
{
    const QString link = getLink(group, key);
    if (!link.isEmpty())
        return link;
    return getLink(group, key, m_fallbackLanguage);
}

bool LinkManager::openLink(const QString& group, const QString& key, QWidget* parent)
{
    const QString target = getLinkWithFallback(group, key);
    // The fallback target prefers the fallback language, then English, then the target itself, so
    // it is never empty when the target is not.
    QString fallbackTarget = getLink(group, key, m_fallbackLanguage);
    if (fallbackTarget.isEmpty())
        fallbackTarget = getLink(group, key, QStringLiteral("en"));
    if (fallbackTarget.isEmpty())
        fallbackTarget = target;

    // Anything but a web address (a local file, another program's scheme) is treated as
    // not configured: the browser call would hand it to whatever program owns it.
    if (target.isEmpty() || !isHttpUrl(target)) {
        if (parent)
            m_warn(parent, tr("Link unavailable"), tr("The requested page link is not configured."));
        return false;
    }

    // No pre-check is needed when both addresses are equal or the fallback is not a web address.
    // The target opens at once, and the result is the browser call's.
    if (target == fallbackTarget || !isHttpUrl(fallbackTarget))
        return openDirectly(target, parent);

    startPreCheck(target, fallbackTarget, parent);
    // True here only means the check has started; the page opens later, from the reply handler.
    return true;
}

void LinkManager::setUrlOpener(UrlOpener opener)
{
    m_openUrl = std::move(opener);
}

void LinkManager::setWarningFunction(WarningFunction function)
{
    m_warn = std::move(function);
}

void LinkManager::startPreCheck(const QString& target, const QString& fallbackTarget,
                                QWidget* parent)
{
    // One manager per check, parented to this object. The finished handler deletes it, and with it
    // the timer, which is its child.
    auto* network = new QNetworkAccessManager(this);
    QNetworkRequest request(QUrl(target, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Orvelle/1.2"));
    // Redirects are followed except from HTTPS to HTTP, so a page that has moved still counts as
    // present.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // One byte is enough to learn whether the page exists.
    request.setRawHeader(QByteArrayLiteral("Range"), QByteArrayLiteral("bytes=0-0"));
    QNetworkReply* sent = network->get(request);

    const QPointer<QWidget> guardedParent(parent);
    // The QPointer guards let the timer and the handler notice a reply or parent widget that has
    // already been destroyed.
    const QPointer<QNetworkReply> reply(sent);

    auto* timer = new QTimer(network);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, network, [reply] {
        if (!reply)
            return;
        reply->setProperty(timedOutProperty, true);
        // Aborting ends the reply with OperationCanceledError, which meansPageMissing does not
        // list, so a time-out opens the configured address.
        reply->abort();
    });
    timer->start(preCheckTimeoutMs);

    connect(sent, &QNetworkReply::finished, this,
            [this, network, timer, reply, guardedParent, target, fallbackTarget] {
                // The timer is stopped first, so it cannot abort a reply that has already
                // finished.
                timer->stop();
                if (!reply)
                    return;
                reply->deleteLater();
                network->deleteLater();

                const int status =
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                const bool timedOut = reply->property(timedOutProperty).toBool();
                const QNetworkReply::NetworkError error = reply->error();

                QString chosen = target;
                if (meansPageMissing(status, error)) {
                    chosen = fallbackTarget;
                    qInfo() << "[LinkManager] Language page is missing, falling back to"
                            << m_fallbackLanguage << ":" << target << "->" << fallbackTarget;
                } else if (timedOut || error != QNetworkReply::NoError) {
                    qWarning() << "[LinkManager] Unable to pre-check link, opening configured URL:"
                               << target << reply->errorString();
                }

                // The failure warning appears only while the parent widget still exists.
                if (!m_openUrl(QUrl(chosen, QUrl::TolerantMode)) && guardedParent)
                    showBrowserFailure(chosen, guardedParent);
            });
}

bool LinkManager::openDirectly(const QString& target, QWidget* parent)
{
    if (m_openUrl(QUrl(target, QUrl::TolerantMode)))
        return true;
    if (parent)
        showBrowserFailure(target, parent);
    return false;
}

void LinkManager::showBrowserFailure(const QString& address, QWidget* parent)
{
    m_warn(parent, tr("Unable to open browser"),
           tr("Unable to open the default browser.\n\nPlease visit this link manually:\n%1")
               .arg(address));
}
