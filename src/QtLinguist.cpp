/*
 * Keeps one translator installed in the application and swaps it when another language is loaded.
 * The constructor settles the folder and builds a table from language index to file name out of
 * the Language enum. loadLanguage() looks the index up in that table, loads the file and only then
 * replaces the translator in use. systemLanguage() merely maps the system locale to an index and
 * loads nothing.
 */
#include "QtLinguist.h"

#include "util/programFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QTranslator>

#include <memory>

QtLinguist::QtLinguist(const QString &translationDir)
    : QObject(nullptr)
    , m_translationDir(translationDir)
{
    if (m_translationDir.isEmpty())
        m_translationDir = programFiles::path(QStringLiteral("translation/"));
    fillLanguageFiles();
}

QtLinguist::~QtLinguist()
{
    // The application keeps only a pointer to an installed translator, so it is taken out there
    // before the object is deleted.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

void QtLinguist::fillLanguageFiles()
{
    // The enum is the only source of the table: a value becomes the index and its key the file
    // name, so Korean, value 5, gives "Korean.qm". Renaming a key therefore changes which file is
    // looked for.
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    for (int i = 0; i < languages.keyCount(); ++i) {
        m_languageFiles.insert(languages.value(i),
                               QStringLiteral("%1.qm").arg(QLatin1String(languages.key(i))));
    }
}

int QtLinguist::systemLanguage() const
{
    return languageForLocale(QLocale::system());
}

int QtLinguist::languageForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        // The country alone decides here: zh_CN gives Zh_SM, while any other country, such as
        // zh_TW, gives Zh_TR.
        return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::English:
        return English;
    case QLocale::Japanese:
        return Japanese;
    case QLocale::Korean:
        return Korean;
    case QLocale::Russian:
        return Russian;
    case QLocale::Arabic:
        return Arabic;
    case QLocale::Spanish:
        return Spanish;
    case QLocale::Portuguese:
        return Portugal;
    case QLocale::German:
        return German;
    case QLocale::Italian:
        return Italian;
    case QLocale::Polish:
        return Polish;
    case QLocale::French:
        return French;
    case QLocale::Ukrainian:
        return Ukrainian;
    case QLocale::Czech:
        return Czech;
    case QLocale::Turkish:
        return Turkish;
    case QLocale::Vietnamese:
        return Vietnamese;
    default:
        return English;
    }
}

bool QtLinguist::loadLanguage(int index)
{
    const auto file = m_languageFiles.constFind(index);
    if (file == m_languageFiles.constEnd()) {
        qDebug() << "No interface language with index" << index;
        return false;
    }
    const QString path = QDir(m_translationDir).filePath(file.value());

    // Load into a fresh translator first: a file that is missing or broken
    // leaves the language in use untouched.
    auto candidate = std::make_unique<QTranslator>();
    if (!candidate->load(path)) {
        qDebug() << "Cannot load the interface language file" << path;
        return false;
    }
    qDebug().noquote() << "Interface language loaded:" << QDir::cleanPath(path);
    // Null until a first load has succeeded; then there is nothing to replace.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    // Ownership passes from the unique_ptr to the raw member, which the next successful load or
    // the destructor deletes.
    m_translator = candidate.release();
    QCoreApplication::installTranslator(m_translator);
    // Arabic reads from right to left: the whole interface follows (a
    // process without a graphical interface has no layout to turn).
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(layoutDirection(index));
    return true;
}

Qt::LayoutDirection QtLinguist::layoutDirection(int index)
{
    return index == Arabic ? Qt::RightToLeft : Qt::LeftToRight;
}
