#pragma once
// The supported-device table: which keyboards the SDK lists and opens.
//
// The built-in table is the resource ":/devices/supportedDevices.json". A
// user file of the same format ("UserConfig/supportedDevices.json" in the
// application-data folder) adds models or replaces built-in models of the
// same name. Both are checked strictly; a user file with any error is
// ignored as a whole (and the reason logged), so a typo never takes the
// built-in models away.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <mutex>

namespace drovik {

enum class DeviceConnection { Usb = 0, Receiver = 1, BootLoader = 2 };

struct DeviceIdEntry
{
    DeviceConnection connection = DeviceConnection::Usb;
    quint16 vendorId = 0;
    quint16 productId = 0;
    int gamePadMode = -1; // -1 none, 0 game pad off, 1 Xbox 360, 2 classical
};

struct SupportedModel
{
    QByteArray model;       // letters, digits, '_' and '-' only: it names folders
    QByteArray kind;
    QByteArray productName; // UTF-8
    QByteArray shownName;   // UTF-8
    int keyCount = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    bool sideLight = false;
    bool magnetic = false;
    // HID usage page of the configuration interface; -1: any vendor-defined
    // page (0xFF00 and above).
    int usagePage = -1;
    QList<DeviceIdEntry> ids;

    bool acceptsUsagePage(quint16 page) const;
};

class DeviceTable
{
public:
    // Parses one table file. On error returns false and names the first
    // problem (with the JSON location) in *error.
    static bool parse(const QByteArray &json, QList<SupportedModel> *models, QString *error);

    // Loads the built-in table and, when it exists, the user file.
    void load(const QString &builtinPath, const QString &userPath);
    // Replaces the table (tests).
    void setModels(const QList<SupportedModel> &models);

    bool isEmpty() const;
    QList<SupportedModel> models() const; // sorted by model name
    bool findModel(const QByteArray &name, SupportedModel *model) const;
    // The model and id entry of a USB vendor/product id pair.
    bool findById(quint16 vendorId, quint16 productId, SupportedModel *model,
                  DeviceIdEntry *id) const;
    QString userFileError() const;

    static QString builtinPath();
    static QString userPath();

private:
    mutable std::mutex m_mutex;
    QMap<QByteArray, SupportedModel> m_models;
    QString m_userFileError;
};

// The process-wide table, loaded on first use from the default places.
DeviceTable &deviceTable();

} // namespace drovik
