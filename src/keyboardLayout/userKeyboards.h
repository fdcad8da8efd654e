#pragma once
// The keyboards of the user's own supported-device table
// (UserConfig/supportedDevices.json): what their entries say, and where
// their layouts and pictures lie (beside that file, as
// "KeyInfo_<model>.config" and "Keyboard_<model>.png"). The SDK reads and
// checks the file; this keeps what the program derives from it, again
// whenever the SDK loads the table again.

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QString>

namespace UserKeyboards {

struct Entry
{
    QString model;
    bool magnetic = false;
    bool sideLight = false;
    int keyCount = 0;
    QSize picture;                 // pictureWidth x pictureHeight; empty when not given
    QMap<QByteArray, bool> traits; // the traits the entry sets, by name
    QSize enterNotch;              // empty when not given
    QSize enterNotchAtZoom;
    QSize tilePicture;
};

// The entry of a model of the user's file; false for any other model.
bool entry(const QString &model, Entry *out = nullptr);
bool isUserModel(const QString &model);

// The folder of the user's file, and the files of a model in it (whether
// they exist or not).
QString folder();
QString layoutFile(const QString &model);
QString pictureFile(const QString &model);

// Changes whenever the table is loaded again.
int generation();

} // namespace UserKeyboards
