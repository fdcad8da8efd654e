#pragma once
// The supported-device table: which keyboards the SDK lists and opens.
//
// The built-in table is the resource ":/devices/supportedDevices.json". A
// user file of the same format ("UserConfig/supportedDevices.json" in the
// application-data folder) adds models or replaces built-in models of the
// same name. Both are checked strictly; a user file with any error is
// ignored as a whole (and the reason logged), so a typo never takes the
// built-in models away.
//
// An entry of the user file may also give what the program's model table
// says of a built-in model (its traits, the Enter key's notch, the picture
// box of its tile): the built-in table has these in the program.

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
    // From the user file (its layout and picture lie beside it).
    bool fromUserFile = false;
    // The model table's columns the entry gives (user file only).
    QMap<QByteArray, bool> traits; // by their names in the file
    int enterNotch[2] = {0, 0};    // 0 x 0: not given
    int enterNotchAtZoom[2] = {0, 0};
    int tilePicture[2] = {0, 0};

    bool acceptsUsagePage(quint16 page) const;
};

// The names a user entry's "traits" object may set.
const QList<QByteArray> &modelTraitNames();

class DeviceTable
{
public:
    // Parses one table file. On error returns false and names the first
    // problem (with the JSON location) in *error. Only the user's file may
    // give the model table's columns.
    static bool parse(const QByteArray &json, QList<SupportedModel> *models, QString *error,
                      bool userFile = false);

    // Loads the built-in table and, when it exists, the user file.
    void load(const QString &builtinPath, const QString &userPath);

    bool isEmpty() const;
    QList<SupportedModel> models() const; // sorted by model name
    bool findModel(const QByteArray &name, SupportedModel *model) const;
    // The model and id entry of a USB vendor/product id pair.
    bool findById(quint16 vendorId, quint16 productId, SupportedModel *model,
                  DeviceIdEntry *id) const;
    QString userFileError() const;
    // Counts the loads (and replacements): a reader that keeps what it
    // derived from the table knows when to derive it again.
    int generation() const;

    static QString builtinPath();
    static QString userPath();

private:
    mutable std::mutex m_mutex;
    QMap<QByteArray, SupportedModel> m_models;
    QString m_userFileError;
    int m_generation = 0;
};

// The process-wide table, loaded on first use from the default places.
DeviceTable &deviceTable();

} // namespace drovik
