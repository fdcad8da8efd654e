#pragma once
// What the application update's tests share: the server's account and the
// server folder of this application (the data manager as the main window's
// tests make it).

#include "../MainWidgetFixture.h"
#include "FtpTestServer.h"

#include <QString>

namespace appupdatetest {

using MainWidgetTest::dataManager;

// The test's server as the update server.
inline void useServerAccount(const TavrinTest::FtpTestServer &server)
{
    dataManager()->setFtpAccount(0, QString::fromLatin1(server.baseUrl()),
                                 QString::fromLatin1(TavrinTest::FtpTestServer::kUser),
                                 QString::fromLatin1(TavrinTest::FtpTestServer::kPassword));
}

// "DrovikUIV2/<app id>/" below the update server's root.
inline QString appFolder()
{
    return QStringLiteral("DrovikUIV2/") + dataManager()->getAppId() + QLatin1Char('/');
}

} // namespace appupdatetest
