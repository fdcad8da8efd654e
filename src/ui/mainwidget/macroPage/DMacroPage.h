#pragma once
// The macro editor, hosted by the main window as a dialog. For now only what
// the main window uses of it; the editor comes with its own change.

#include <QByteArray>
#include <QDialog>
#include <QString>

class DMacroPage : public QDialog
{
    Q_OBJECT

public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    // The macro store's path in the local 8-bit encoding.
    void setMacroXmlPath(const char *path);

signals:
    void sigMacroPageClose();
    void sigMacroListHaveChanged(QString, QString);

private:
    QByteArray m_macroXmlPath;
};
