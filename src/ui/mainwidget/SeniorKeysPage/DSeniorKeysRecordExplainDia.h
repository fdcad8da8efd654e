#pragma once
// The text of the advanced-key editors' help pop-ups, by topic: 1 single
// keys and key combinations, 2 what DKS, MT and TGL keys do, 6 the Snap Tap
// modes.

#include <QWidget>

class QLabel;
class QStackedWidget;

class DSeniorKeysRecordExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit DSeniorKeysRecordExplainDia(int topic, QWidget *parent = nullptr);
    ~DSeniorKeysRecordExplainDia() override;

    QStackedWidget *pages() const { return m_stack; }
    QLabel *typeExplain() const { return m_types; }
    QLabel *snapTapExplain() const { return m_snapTap; }

private:
    QStackedWidget *m_stack = nullptr;
    QLabel *m_keyRecord = nullptr;
    QLabel *m_types = nullptr;
    QLabel *m_snapTap = nullptr;
};
