#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QUrl;
class QWidget;

// Turns a named web link (group and key) into the address for the user's language and
// opens it in the browser. A page in another language than the fallback one is first asked
// for with one tiny ranged request; a page the server reports missing is replaced by the
// fallback-language page. Only http and https addresses are ever opened.
class LinkManager : public QObject
{
    Q_OBJECT

public:
    // Asks the desktop to open the address; false when no browser could be started.
    using UrlOpener = std::function<bool(const QUrl& url)>;
    // Shows a blocking warning.
    using WarningFunction =
        std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    // The one instance, created at the first call and kept to the end of the process: the
    // links file is read and the language taken then.
    static LinkManager* instance();

    explicit LinkManager(QObject* parent = nullptr);
    // Reads another links file; for tests.
    explicit LinkManager(const QString& linksFile, QObject* parent = nullptr);

    bool loadLinks();

    // Empty when nothing is configured.
    QString getLink(const QString& group, const QString& key) const;
    QString getLink(const QString& group, const QString& key, const QString& language) const;
    QString getLinkWithFallback(const QString& group, const QString& key) const;

    // True when the browser was asked to open the page or a pre-check was started. `parent`
    // (may be null) only carries the message boxes; it may close while a pre-check runs.
    bool openLink(const QString& group, const QString& key, QWidget* parent);

    // Seams for tests, so that no real browser and no modal box opens.
    void setUrlOpener(UrlOpener opener);
    void setWarningFunction(WarningFunction function);

private:
    void startPreCheck(const QString& target, const QString& fallbackTarget, QWidget* parent);
    bool openDirectly(const QString& target, QWidget* parent);
    void showBrowserFailure(const QString& address, QWidget* parent);

    static LinkManager* m_instance;

    QString m_currentLanguage;
    QString m_fallbackLanguage = QStringLiteral("en");
    QStringList m_supportedLanguages;
    QJsonObject m_links;

    QString m_linksFile;
    UrlOpener m_openUrl;
    WarningFunction m_warn;
};
