#pragma once
// The profile-store files of one keyboard: its profiles, its trigger
// profiles, its Snap Tap pairs and its keys' trigger values. The open sets
// them for its own keyboard (they live in the keyboard's data folder), so
// two keyboards never write each other's files; the pages reach the open
// keyboard's through the data manager's path accessors.
//
// A path whose local 8-bit form is longer than kMaxPathLength bytes, or that
// holds a zero, is refused (and logged): the file is then none, never the
// one set before, which may be another keyboard's.

#include <QByteArray>
#include <QObject>
#include <QString>

class KeyboardStoreFiles : public QObject
{
    Q_OBJECT

public:
    enum File { Profile, MagneticProfile, SnapTap, AxisTrigger };
    Q_ENUM(File)
    static constexpr int kFileCount = 4;
    // The callers of the store hand paths in buffers of 256 bytes.
    static constexpr int kMaxPathLength = 255;

    explicit KeyboardStoreFiles(QObject *parent = nullptr);

    // False (and logged, as the `what` file) when the path is refused;
    // `local` gets the path's local 8-bit form, or nothing when refused.
    static bool acceptPath(const QString &path, const char *what, QByteArray *local);

    // Sets one file; false when the path was refused (the file is then none).
    bool setPath(File file, const QString &path);
    QString path(File file) const { return m_files[file].path; }
    // The path in the local 8-bit form the store takes.
    QByteArray local(File file) const { return m_files[file].local; }
    // No file of this keyboard is in use (the keyboard was let go); its
    // folders are none too.
    void clear();

    // The keyboard's folders: its own (model and serial number), which keeps
    // what was last downloaded to it, and the one its profile files lie in
    // (the same, or under it for a game-pad level). Set by the open with the
    // files; empty while the keyboard is not open.
    void setFolders(const QString &dataDir, const QString &keyboardFolder);
    QString dataDir() const { return m_dataDir; }
    QString keyboardFolder() const { return m_keyboardFolder; }

    // The application's own store files, shared by every keyboard: the macro
    // library and the advanced keys. They are settings: whoever keeps the
    // settings sets them (the data manager's path setters) and each
    // keyboard's controller reads them. Any thread.
    enum SharedFile { MacroLibrary, AdvancedKeys };
    static void setShared(SharedFile file, const QByteArray &local);
    static QByteArray shared(SharedFile file);

signals:
    // One file changed (to none when path is empty).
    void sigPathChanged(KeyboardStoreFiles::File file, const QString &path);

private:
    struct Field
    {
        QString path;
        QByteArray local;
    };
    Field m_files[kFileCount];
    QString m_dataDir;
    QString m_keyboardFolder;
};
