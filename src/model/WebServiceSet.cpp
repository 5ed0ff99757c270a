/*
 * Finds a set's resource file and takes in the objects that make up the set. Each add method
 * stores an object twice: in an owning vector, and as a plain pointer for lookup.
 */
#include "model/WebServiceSet.h"

#include "model/DataFolders.h"

#include <QDir>
#include <QFileInfo>

WebServiceSet::WebServiceSet(int32_t id)
    : m_id(id) {}

WebServiceSet::~WebServiceSet() = default;

QString WebServiceSet::resourceFilePath() const {
    const QString relative =
        QStringLiteral("resource/") + QString::fromStdString(resourceName()) + QStringLiteral(".rcc");
    for (const QString& root : dataSearchFolders()) {
        const QString path = QDir(root).filePath(relative);
        if (QFileInfo::exists(path))
            return path;
    }
    return relative;
}

void WebServiceSet::setListInfo(WebServiceListInfo* listInfo) {
    // Lists, station list and outputs share this vector; the virtual destructor of WebServiceInfo
    // lets them be deleted through the base.
    m_ownedInfos.emplace_back(listInfo);
    m_listInfo = listInfo;
}

void WebServiceSet::addListInput(WebServiceListInputInfo* list) {
    m_ownedInfos.emplace_back(list);
    // A second list with the same id replaces the first here, while the first stays owned until
    // the set goes.
    m_listInputs[list->id()] = list;
}

void WebServiceSet::addGroup(WebServiceListInputGroup* group) {
    m_ownedGroups.emplace_back(group);
    m_groups.push_back(group);
}

void WebServiceSet::addOutput(WebServiceOutputInfo* output) {
    m_ownedInfos.emplace_back(output);
    m_outputs[output->id()] = output;
}
