#include "program_places.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStandardPaths>

#include "record_store.h"

namespace kutyapik {

std::filesystem::path programFolder() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

QString recordFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/kutyapik.sqlite");
}

std::int64_t today() {
    return localDayOf(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace kutyapik
