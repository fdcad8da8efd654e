#pragma once
// What the data manager asks of the keyboard SDK's XML store: the names of
// macros, profiles and advanced keys shown for key bindings. The program uses the SDK-backed
// implementation; tests hand in their own.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <memory>

class DXmlStoreAccess
{
public:
    virtual ~DXmlStoreAccess() = default;

    // Every macro of the macro file: index text -> macro name.
    virtual QMap<QString, QString> macroNames(const QByteArray &macroPath) = 0;

    // The name of the profile with that index in the profile file; false when
    // the file holds no such profile.
    virtual bool profileName(const QByteArray &profilePath, const QByteArray &indexText, QString *name) = 0;

    // Every advanced key of the advanced-key file as (id, name), in stored
    // order; false when the file could not be read.
    virtual bool seniorKeyNames(const QByteArray &seniorKeyPath, QList<QPair<int, QString>> *keys) = 0;

    // The implementation over the keyboard SDK.
    static std::unique_ptr<DXmlStoreAccess> createSdkAccess();
};
