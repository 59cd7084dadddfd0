#pragma once
// The callback-object form of a rewarded-video request: the bridge reports each outcome to it
// with the index given in the request.
namespace jc {

class ADCallback {
public:
    virtual ~ADCallback() = default;
    virtual void onVideoComplete(int i) = 0;
    virtual void onVideoFailed(int i) = 0;
    virtual void onVideoClose(int i) = 0;
    virtual void onVideoShow(int i) = 0;
};

}  // namespace jc
