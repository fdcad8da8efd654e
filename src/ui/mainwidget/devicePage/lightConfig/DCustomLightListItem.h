#pragma once
// One custom-light scheme in the lighting page's list: its check box (the
// scheme fills one of the keyboard's custom slots) and its name, which a
// double click lets the user change.

#include <QPointer>
#include <QString>
#include <QWidget>

class LightProfileStore;

namespace Ui {
class DCustomLightListItem;
}

class DCustomLightListItem : public QWidget
{
    Q_OBJECT

public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);
    ~DCustomLightListItem() override;

    void setCustomLightInfo(const QString &index, const QString &name, const QString &usingStatus,
                            int usingFlagIndex);
    void updateThemeStyle();
    void setSelectStatus(bool selected);
    bool isSelected() const { return m_isSelected; }
    void setUsingChecked(bool checked);
    bool isUsingChecked() const;

    QString getCustomLightIndex() const { return m_index; }
    QString getCustomLightName() const { return m_name; }
    QString getUsingStatus() const { return m_usingStatus; }
    void setUsingStatus(const QString &status) { m_usingStatus = status; }
    int getUsingFlagIndex() const { return m_usingFlagIndex; }
    void setUsingFlagIndex(int index) { m_usingFlagIndex = index; }
    // The name as the row shows it.
    QString shownName() const;
    bool isEditingName() const;

    // Where the row stores a new name: the keyboard's light store and the
    // profile. A name the store does not keep leaves the row editing and
    // reports the failure.
    void setStore(LightProfileStore *store, int profile);

signals:
    void sigCustomLightItemMouseClicked(QString index, QString name);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    void sigModifyCustomLightItemNameFailed();
    void sigCustomLightUsingStatus(bool isUsing);

public slots:
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Ui::DCustomLightListItem *ui;
    bool m_isSelected = false;
    QString m_index = QStringLiteral("-1");
    QString m_name;
    QString m_usingStatus;
    int m_usingFlagIndex = -1;
    QString m_selectedBgColor = QStringLiteral("42,42,65");
    QString m_hoverBgColor = QStringLiteral("37,37,60");
    QString m_normalBgColor;
    QString m_textColor;
    QString m_textCheckedColor;
    QString m_fontFamily;
    QPointer<LightProfileStore> m_store;
    int m_profile = 0;
};
