#pragma once
// The soft keyboard: an on-screen full-size keyboard of clickable caps. A
// click reports the key's code and name; in the key-combination mode the
// clicked caps stay marked and at most two modifier keys are taken. Loading
// the layout also fills the data manager's key-name and virtual-key tables.

#include <QList>
#include <QMap>
#include <QWidget>

class SoftKeyboardButCustom;

namespace Ui {
class DSoftKeyboardPage;
}

class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    void setKeyboardMode(int mode);
    void loadKeyboardInfo(QString model);
    bool parseKeyboardInfo(const QByteArray &text);
    // Fills the data manager's key-name and virtual-key tables from a
    // model's layout as loadKeyboardInfo does, without building a keyboard.
    static bool publishKeyTables(const QString &model);
    void setMultiSelectEnabled(bool enabled);
    void clearMarkedKeys();
    void resetUnmarkedKey(int code);
    void updateTheme();

    QMap<int, SoftKeyboardButCustom *> capMap() const { return m_capMap; }
    QMap<int, QString> nameMap() const { return m_nameMap; }
    QMap<int, int> virtualKeyMap() const { return m_virtualKeyMap; }
    QList<SoftKeyboardButCustom *> markedCaps() const { return m_markedCaps; }
    int modifierCount() const { return m_modifierCount; }

signals:
    void sigSoftKeyboardClicked(int code, QString name);
    void sigSoftKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();

private:
    Ui::DSoftKeyboardPage *ui;
    int m_mode = -1;
    bool m_markingOn = false;
    QMap<int, QString> m_nameMap;
    QMap<int, int> m_virtualKeyMap;
    QList<SoftKeyboardButCustom *> m_markedCaps;
    int m_modifierCount = 0;
    QMap<int, SoftKeyboardButCustom *> m_capMap;
    QString m_selectedColor = QStringLiteral("255,49,53");
    QString m_textColor = QStringLiteral("30,30,30");
    QString m_backgroundColor = QStringLiteral("75,75,75");
    int m_layoutId = 31;
};
