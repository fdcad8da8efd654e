// Construction of the data manager: folders, the two settings files, the
// version record, the update account and the internet-state poll.

#include "DDataManager.h"
#include "DXmlStoreAccess.h"

#include "util/saveFile.h"
#include "util/settingsFile.h"
#include "util/procFile.h"
#include "util/versionText.h"

#include "MonitorInfoGetAbout/getPcInfoThread.h"
#include "logCollect/log_out.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdint>

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char kDefaultConfigResource[] = ":/images/configDir/DrovikDefaultConfig.ini";
const char kUserConfigFileName[] = "DrovikConfig.ini";
const char kFallbackAppVersion[] = "V_1.00.00";
const char kFallbackAppId[] = "EDN014_Def";
constexpr int kPollPeriodMs = 2000;
constexpr int kSensorStartDelayMs = 500;

DDataManager *s_instance = nullptr;

// Reads the default settings; a missing or malformed file gives the
// built-in defaults of every key (the reason is logged once).
class DefaultSettings
{
public:
    explicit DefaultSettings(const QString &path)
    {
        if (!QFileInfo::exists(path)) {
            qDebug() << "Default settings file missing, using built-in defaults:" << path;
            return;
        }
        m_settings.reset(new QSettings(path, QSettings::IniFormat));
        m_settings->setIniCodec("UTF-8");
        m_settings->allKeys();
        if (m_settings->status() != QSettings::NoError) {
            qDebug() << "Default settings file unreadable or malformed, using built-in defaults:" << path;
            m_settings.reset();
        }
    }

    QVariant value(const QString &key, const QVariant &fallback) const
    {
        return m_settings ? m_settings->value(key, fallback) : fallback;
    }
    bool contains(const QString &key) const { return m_settings && m_settings->contains(key); }

private:
    std::unique_ptr<QSettings> m_settings;
};

// A default route in the kernel's IPv4 or IPv6 routing table means the
// computer has a way out. -1 when neither table could be read.
int defaultRoutePresent()
{
    bool readAny = false;
    bool opened = false;
    const QList<QByteArray> v4 = readFileLines(QStringLiteral("/proc/net/route"), &opened);
    if (opened) {
        readAny = true;
        for (int i = 1; i < v4.size(); ++i) { // line 0 is the header
            const QList<QByteArray> cols = v4.at(i).simplified().split(' ');
            // Iface Destination Gateway Flags ... Mask ...; flag 0x1 = up
            if (cols.size() >= 8 && cols.at(1) == "00000000" && cols.at(7) == "00000000"
                && (cols.at(3).toUInt(nullptr, 16) & 0x1) && cols.at(0) != "lo")
                return 1;
        }
    }
    const QList<QByteArray> v6 = readFileLines(QStringLiteral("/proc/net/ipv6_route"), &opened);
    if (opened) {
        readAny = true;
        for (const QByteArray &line : v6) {
            const QList<QByteArray> cols = line.simplified().split(' ');
            // dest destlen src srclen nexthop metric refcnt use flags iface
            if (cols.size() >= 10 && cols.at(0) == QByteArray(32, '0') && cols.at(1) == "00"
                && cols.at(9) != "lo" && (cols.at(8).toUInt(nullptr, 16) & 0x1)
                && !(cols.at(8).toUInt(nullptr, 16) & 0x200)) // not a reject route
                return 1;
        }
    }
    return readAny ? 0 : -1;
}

// Whether an interface other than the loopback is up and running with an
// IPv4 or IPv6 address: 1 or 0. -1 when the interfaces cannot be listed or
// there are none.
int interfaceWithAddressUp()
{
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0)
        return -1;
    int state = list ? 0 : -1;
    for (const ifaddrs *entry = list; entry && state != 1; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        const bool hasAddress =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        if (hasAddress && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK))
            state = 1;
    }
    ::freeifaddrs(list);
    return state;
}

// A socket the kernel makes readable whenever a link, an address or a route
// changes: the internet state is looked at again then, not every two
// seconds. -1 where there is none.
int openRouteWatch()
{
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0)
        return -1;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sleeps until the routes change or wakeFd is written; false when woken.
bool waitForRouteChange(int routeFd, int wakeFd)
{
    pollfd fds[2] = {{routeFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0) {
        if (errno != EINTR)
            return false;
    }
    if (fds[1].revents)
        return false;
    // The messages themselves do not matter: the tables are read again.
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(routeFd, buffer, sizeof buffer, MSG_DONTWAIT);
        // ENOBUFS: notices were lost, which does not matter either.
        if (n <= 0 && !(n < 0 && errno == ENOBUFS))
            break;
    }
    return true;
}

} // namespace

DDataManager *DDataManager::instance()
{
    if (!s_instance) {
        s_instance = new DDataManager();
        // The data manager lives as long as the process; its threads must
        // still end before the application object goes away.
        if (QCoreApplication::instance())
            qAddPostRoutine([] {
                if (s_instance)
                    s_instance->shutdown();
            });
    }
    return s_instance;
}

DDataManager::DDataManager(QObject *parent)
    : QObject(parent)
{
    construct(QString::fromLatin1(kDefaultConfigResource));
}

DDataManager::DDataManager(const QString &defaultConfigFile, QObject *parent)
    : QObject(parent)
{
    construct(defaultConfigFile);
}

DDataManager::~DDataManager()
{
    shutdown();
    if (s_instance == this)
        s_instance = nullptr;
}

void DDataManager::requestStop()
{
    {
        QMutexLocker lock(&m_pollMutex);
        m_pollRunning = false;
        m_pollWake.wakeAll();
    }
    if (m_pollWakeFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_pollWakeFd, &one, sizeof one);
    }
    if (m_pcInfoThread)
        m_pcInfoThread->requestStop();
}

void DDataManager::shutdown()
{
    // Both threads are told first and joined after, so they end together.
    requestStop();
    if (m_pollThread) {
        m_pollThread->wait();
        delete m_pollThread;
        m_pollThread = nullptr;
    }
    if (m_pollWakeFd >= 0) {
        ::close(m_pollWakeFd);
        m_pollWakeFd = -1;
    }
    if (m_pcInfoThread) {
        m_pcInfoThread->stop();
        delete m_pcInfoThread;
        m_pcInfoThread = nullptr;
    }
}

void DDataManager::construct(const QString &defaultConfigFile)
{
    qRegisterMetaType<WPARAM>("WPARAM");
    qRegisterMetaType<LPARAM>("LPARAM");
    m_defaultConfigFile = defaultConfigFile;
    m_keyFunctionValueName = tr("Unknow");
    m_xmlStore = DXmlStoreAccess::createSdkAccess();

    initOnlineDownloadDir();

    m_appDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(m_appDataDir);

    initLogDir(QString());
    qInstallMessageHandler(logMessageHandler);

    m_userConfigDir = QStringLiteral("%1/UserConfig").arg(m_appDataDir);
    QDir().mkpath(m_userConfigDir);

    const QString userFile = m_userConfigDir + QLatin1Char('/') + QLatin1String(kUserConfigFileName);
    // A save of the file that a kill cut short leaves its temporary file
    // behind; only this copy of the program writes here.
    removeStaleSaveFiles(m_userConfigDir, QLatin1String(kUserConfigFileName));
    // A user file that Qt cannot parse is kept aside rather than overwritten
    // with what little could be read from it; so is a FIFO or a device in
    // its place, which the read would wait on or read without end.
    {
        const QFileInfo info(userFile);
        const bool special = info.exists() && !info.isFile();
        bool malformed = false;
        if (!special) {
            QSettings probe(userFile, QSettings::IniFormat);
            probe.allKeys();
            malformed = probe.status() == QSettings::FormatError;
        }
        if (special || malformed) {
            const QString base = userFile + QStringLiteral(".corrupt-")
                                 + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
            QString aside = base;
            for (int n = 2; QFileInfo::exists(aside); ++n)
                aside = base + QLatin1Char('-') + QString::number(n);
            const char *what = special ? "not a regular file" : "malformed";
            if (QFile::rename(userFile, aside))
                qDebug() << "User settings file" << what << "- moved aside to" << aside << "and started afresh";
            else
                qDebug() << "User settings file" << what << "and could not be moved aside:" << userFile;
        }
    }
    QSettings user(userFile, QSettings::IniFormat);
    user.setIniCodec("UTF-8");
    readUserThemeSettings(user);

    DefaultSettings defaults(defaultConfigFile);
    m_myselfConfig = defaults.value(QStringLiteral("MyselfConfig/userConfig"), false).toBool();
    if (!m_myselfConfig && m_themeIndex == 4) {
        m_themeIndex = 0;
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
    }

    installFontSubstitutions();
    m_useLocalFont = true;
    setThemeIndex(m_themeIndex);
    m_fixedFont = QFont();
    m_fixedFont.setFamily(QStringLiteral("Microsoft YaHei"));

    // Version record.
    m_appVersion = defaults.value(QStringLiteral("AppVersion/Version"), QLatin1String(kFallbackAppVersion)).toString();
    QString recordedVersion = compareVersionWithRecord(user);

    m_lightSynchronize = defaults.value(QStringLiteral("LightSynchronize/isSynchronize"), false).toBool();
    const int appIndexNum = defaults.value(QStringLiteral("AppIndexNum/CurrentAppIndexNum"), 0).toInt();
    const QString appIdText = defaults.value(QStringLiteral("AppID/CurrentAppID"), QLatin1String(kFallbackAppId)).toString();
    m_appId = QString::number(appIndexNum) + QLatin1Char('_') + appIdText;

    m_supportOnlineUpgrade =
        defaults.value(QStringLiteral("SupportAppOnLineUpgrade/isSupportAppOnLineUpgrade"), false).toBool();
    if (m_supportOnlineUpgrade) {
        // The update account comes from the default settings; the user file
        // may name another server or account.
        auto account = [&](const char *key) {
            const QString k = QLatin1String(key);
            return user.contains(k) ? user.value(k) : defaults.value(k, QVariant());
        };
        setFtpAccount(account("UpdateServer/Mode").toInt(), account("UpdateServer/Url").toString(),
                      account("UpdateServer/User").toString(), account("UpdateServer/Password").toString());
        m_pollRunning = true;
        qDebug() << "Support OnLine Upgrade.";
    } else {
        m_pollRunning = false;
        qDebug() << "Not Support OnLine Upgrade.";
        recordedVersion = m_appVersion;
    }

    qDebug() << "Current App Version:" << recordedVersion;
    m_appVersion = recordedVersion;

    if (!syncSettingsFile(user))
        qDebug() << "User settings could not be written:" << userFile;

    if (m_supportOnlineUpgrade)
        startInternetPoll();

    QTimer::singleShot(kSensorStartDelayMs, this, &DDataManager::onStartGetPCHardwareInfo);
}

void DDataManager::initOnlineDownloadDir()
{
    const QString dataPath = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const int slash = dataPath.lastIndexOf(QLatin1Char('/'));
    const QString base = dataPath.left(slash + 1);
    const QString programFolder = dataPath.mid(slash + 1);
    const QString root = base + QStringLiteral("OnlineDownload");
    QDir().mkpath(root);
    m_onlineDownloadDir = QStringLiteral("%1/%2").arg(root, programFolder);
    QDir().mkpath(m_onlineDownloadDir);
}

void DDataManager::readUserThemeSettings(QSettings &user)
{
    const QString themeKey = QStringLiteral("Theme/selectThemeIndex");
    bool ok = false;
    const int index = user.value(themeKey).toInt(&ok);
    // The themes are 0 to 4; any other index would name no logo or
    // background picture.
    if (user.contains(themeKey) && ok && index >= 0 && index <= 4) {
        m_themeIndex = index;
    } else {
        if (user.contains(themeKey))
            qDebug() << "Theme index in the user settings is not one of 0 to 4:" << user.value(themeKey).toString()
                     << "- using theme 0";
        m_themeIndex = 0;
        user.setValue(themeKey, 0);
    }

    const QString bgKey = QStringLiteral("ThemeBgImage/BgImageIsUsing");
    if (user.contains(bgKey)) {
        m_bgImageUsing = user.value(bgKey).toBool();
    } else {
        m_bgImageUsing = false;
        user.setValue(bgKey, false);
    }
}

QString DDataManager::compareVersionWithRecord(QSettings &user)
{
    const QString recordKey = QStringLiteral("oldVersion/VersionInfo");
    QString recorded;
    if (user.contains(recordKey)) {
        recorded = user.value(recordKey).toString();
    } else {
        user.setValue(recordKey, m_appVersion);
        recorded = m_appVersion;
    }

    const int order = compareVersions(m_appVersion, recorded);
    if (order < 0) {
        // The program went back to an older version: record it, and have the
        // update check pass over the newer one.
        recorded = m_appVersion;
        user.setValue(QStringLiteral("SkipAppVersion/Version"), m_appVersion);
        user.setValue(recordKey, m_appVersion);
    } else if (order > 0) {
        // A newer program: its own version counts, without a write.
        recorded = m_appVersion;
    }
    // Equal: the stored text stays (its letter case may differ).
    m_versionChecked = true;
    return recorded;
}

int DDataManager::compareVersions(const QString &a, const QString &b)
{
    return versionText::compare(a, b);
}

void DDataManager::setFtpAccount(int mode, const QString &url, const QString &user, const QString &password)
{
    QMutexLocker lock(&m_ftpAccountMutex);
    const bool copies = (mode >= 0 && mode <= 3) || mode == 404;
    if (copies) {
        if (url.size() > ftpAccountInfo::maxTextLength || user.size() > ftpAccountInfo::maxTextLength
            || password.size() > ftpAccountInfo::maxTextLength) {
            // A cut server name or password would only fail later, less clearly.
            qDebug() << "Update account refused: a text is longer than" << ftpAccountInfo::maxTextLength
                     << "characters; the previous account stays";
        } else {
            m_ftpAccount.serverUrl = url;
            m_ftpAccount.userName = user;
            m_ftpAccount.password = password;
        }
        if (mode == 404) {
            m_pollRunning = false;
            m_internetConnected = false;
        }
    }
    m_ftpAccount.mode = mode;
}

ftpAccountInfo DDataManager::getFtpAccount() const
{
    QMutexLocker lock(&m_ftpAccountMutex);
    return m_ftpAccount;
}

void DDataManager::startInternetPoll()
{
    m_pollWakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_pollThread = QThread::create([this] {
        const int routes = m_pollWakeFd >= 0 ? openRouteWatch() : -1;
        while (m_pollRunning) {
            getInternetConType();
            if (routes >= 0) {
                if (!waitForRouteChange(routes, m_pollWakeFd))
                    break;
                continue;
            }
            // No route notices: look again every two seconds.
            QMutexLocker lock(&m_pollMutex);
            if (!m_pollRunning)
                break;
            m_pollWake.wait(&m_pollMutex, kPollPeriodMs);
        }
        if (routes >= 0)
            ::close(routes);
    });
    m_pollThread->setObjectName(QStringLiteral("internetPoll"));
    m_pollThread->start();
}

void DDataManager::getInternetConType()
{
    int state = defaultRoutePresent();
    if (state < 0) {
        // No routing tables to read (not Linux /proc): ask the interfaces.
        state = interfaceWithAddressUp();
        if (state < 0) {
            m_internetConnected = false;
            qDebug() << "Internet was disconnect [ getConType() ]...... 5";
            return;
        }
    }
    if (state == 0) {
        m_internetConnected = false;
        qDebug() << "Internet was disconnect [ getConType() ]...... 6";
        return;
    }
    m_internetConnected = true;
}

bool DDataManager::isInternetConnected() const
{
    return m_internetConnected;
}
