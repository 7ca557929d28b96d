#pragma once
// The callback of every screen or scene component that offers a reward: the
// reward manager calls one of the two when the advertisement's result is due.

class IRewardAdCallBack {
public:
    virtual ~IRewardAdCallBack() = default;
    virtual void WatchSuccess(int plf) = 0;
    virtual void WatchFailed(int opt, int errorCode, int plf) = 0;
};
