// The responses a page has handed to its requester and not yet got back.
#ifndef ORVALIS_RESPONSEPOOL_H
#define ORVALIS_RESPONSEPOOL_H

#include "net/WebServiceRequester.h"

#include <memory>
#include <unordered_map>

// A cancelled request is never answered, so its response would be lost without an owner: the
// page keeps every response here until its answer has been handled or the requester forgot it.
class ResponsePool {
public:
    WebServiceResponse* create() {
        auto response = std::make_unique<WebServiceResponse>();
        WebServiceResponse* raw = response.get();
        m_responses.emplace(raw, std::move(response));
        return raw;
    }
    void release(WebServiceResponse* response) { m_responses.erase(response); }
    void clear() { m_responses.clear(); }
    bool contains(WebServiceResponse* response) const { return m_responses.count(response) > 0; }
    std::size_t size() const { return m_responses.size(); }

private:
    std::unordered_map<WebServiceResponse*, std::unique_ptr<WebServiceResponse>> m_responses;
};

#endif // ORVALIS_RESPONSEPOOL_H
