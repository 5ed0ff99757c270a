// One downloadable series family: its filter groups and lists, station list, outputs, keys and icon.
#ifndef ORVALIS_WEBSERVICESET_H
#define ORVALIS_WEBSERVICESET_H

#include "model/WebServiceInfo.h"
#include "model/WebServiceListInputGroup.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class WebServiceSet {
public:
    explicit WebServiceSet(int32_t id);
    virtual ~WebServiceSet();
    WebServiceSet(const WebServiceSet&) = delete;
    WebServiceSet& operator=(const WebServiceSet&) = delete;

    virtual std::string nameKey() const = 0;
    virtual std::string descriptionKey() const = 0;
    virtual std::string translationContext() const = 0;
    virtual std::string resourceName() const = 0;
    virtual std::string iconPath() const = 0;

    int32_t id() const { return m_id; }
    WebServiceListInfo* listInfo() const { return m_listInfo; }
    std::vector<WebServiceListInputGroup*> groups() const { return m_groups; }
    std::map<int32_t, WebServiceListInputInfo*> listInputs() const { return m_listInputs; }
    std::map<int32_t, WebServiceOutputInfo*> outputs() const { return m_outputs; }

    // "resource/<resourceName>.rcc", looked for in the working directory, then beside the
    // executable, then in the installed data folder; the first that exists, else the relative path.
    QString resourceFilePath() const;

protected:
    // Takes ownership of every object handed over.
    void setListInfo(WebServiceListInfo* listInfo);
    void addListInput(WebServiceListInputInfo* list);
    void addGroup(WebServiceListInputGroup* group);
    void addOutput(WebServiceOutputInfo* output);

    WebServiceListInfo* m_listInfo = nullptr;
    int32_t m_id;
    std::vector<WebServiceListInputGroup*> m_groups;
    std::map<int32_t, WebServiceListInputInfo*> m_listInputs;
    std::map<int32_t, WebServiceOutputInfo*> m_outputs;

private:
    std::vector<std::unique_ptr<WebServiceInfo>> m_ownedInfos;
    std::vector<std::unique_ptr<WebServiceListInputGroup>> m_ownedGroups;
};

#endif // ORVALIS_WEBSERVICESET_H
