// Shared by the hostile pages: tell the test what happened, and fill the
// strip with the upper page's colour so that it shows when it is there.
function report(what) {
  fetch("/report?" + what, { cache: "no-store" }).catch(() => {});
}
document.documentElement.style.cssText = "margin:0;height:100%;background:#1F5FA8";
function onClick(handler) {
  document.addEventListener("click", handler);
}
