#pragma once
// The firmware information dialog, opened from the settings dialog: one
// line per connected supported keyboard with the firmware information the
// keyboard SDK reports for it and, under it, its version and build date.
// It reads the keyboards once, shortly after it opens.

#include <QDialog>
#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class QWidget;

// One line of the list.
class DFirwareInfoItem : public QWidget
{
    Q_OBJECT

public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);

    // The line's text after its first "-" (the whole text without one), and
    // the version and date text unchanged.
    void setFirmwareInfo(QString lineText, QString dateText);
    QString infoText() const;
    QString dateText() const;

private:
    QLabel *label_HidInfo = nullptr;
    QLabel *label_DataTimeInfo = nullptr;
};

class DFirwareInfoShow : public QDialog
{
    Q_OBJECT

public:
    // The list is filled this long after the dialog is made.
    static constexpr int kLoadDelayMs = 200;

    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;

    void clearFirmwareItems();
    // One line per entry (line text to date text), in the map's order.
    void addFirmwareItems(QMap<QString, QString> items);
    QList<DFirwareInfoItem *> items() const;

    // The lines of the connected keyboards as the SDK reports them: line text
    // (four identity texts, a comma, the build name) to its version and date.
    static QMap<QString, QString> gatherFirmwareInfo();

private slots:
    void onLoadingFirmwareInfo();

private:
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QVBoxLayout *m_itemsLayout = nullptr;
};
