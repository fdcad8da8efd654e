#pragma once
// The interface language: the one translator of the process and the 17
// languages the program offers.
//
// Every language is a compiled translation file "<key>.qm" in the folder
// "translation" beside the program (or, installed, in share/tavrin/ of its
// prefix; see util/programFiles.h), named after its key in `Language`.
// Loading a language never retranslates widgets by itself; pages set their
// texts again when they are told to.

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>

class QTranslator;

class QtLinguist : public QObject
{
    Q_OBJECT

public:
    enum Language {
        Zh_SM = 1,
        Zh_TR,
        English,
        Japanese,
        Korean,
        Russian,
        Arabic,
        Spanish,
        Portugal,
        German,
        Italian,
        Polish,
        French,
        Ukrainian,
        Czech,
        Turkish,
        Vietnamese,
    };
    Q_ENUM(Language)

    // translationDir: the folder of the .qm files; empty means the
    // "translation" folder of the program's files.
    explicit QtLinguist(const QString &translationDir = QString());
    ~QtLinguist() override;

    // The language of the system locale; English for any language the
    // program does not offer.
    int systemLanguage() const;
    static int languageForLocale(const QLocale &locale);

    // Loads the language's file and installs it as the application's
    // translation, and sets the application's layout direction for it. On
    // failure (unknown index, missing or broken file) it returns false and
    // the language in use, with its direction, stays as it was.
    bool loadLanguage(int index);

    // The direction in which a language's texts are read: right to left for
    // Arabic, left to right for every other language.
    static Qt::LayoutDirection layoutDirection(int index);

    // The file name of each language, by index ("Polish.qm" for 12).
    QMap<int, QString> languageFiles() const { return m_languageFiles; }
    QString translationDir() const { return m_translationDir; }

private:
    void fillLanguageFiles();

    QTranslator *m_translator = nullptr;
    QMap<int, QString> m_languageFiles;
    QString m_translationDir;
};
