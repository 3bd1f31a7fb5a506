// What the C++ backend asks of the page (WebInternal.h declares it): each request handed
// to the page's script (Page.js) with its texts and pictures copied out of the module's
// memory.
mergeInto(LibraryManager.library, {
  aquabox_js_prefers_japanese: function () {
    const japanese = Page.preferredLanguageIsJapanese();
    document.documentElement.lang = japanese ? 'ja' : 'en';
    return japanese ? 1 : 0;
  },
  aquabox_js_start: function () {
    Page.start();
  },
  aquabox_js_title: function (text) {
    Page.title(UTF8ToString(text));
  },
  aquabox_js_icon: function (width, height, rgba) {
    Page.icon(width, height, new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)));
  },
  aquabox_js_url_parameter: function (name, out, size) {
    const value = Page.urlParameter(UTF8ToString(name));
    if (value === null) return -1;
    stringToUTF8(value, out, size);
    return lengthBytesUTF8(value);
  },
  aquabox_js_menu_popup: function (text) {
    Page.addPopup(UTF8ToString(text));
  },
  aquabox_js_menu_item: function (text, id, key) {
    Page.addItem(UTF8ToString(text), id >>> 0, UTF8ToString(key));
  },
  aquabox_js_menu_group: function (text) {
    Page.addGroup(UTF8ToString(text));
  },
  aquabox_js_menu_radio: function (id) {
    Page.radioItem(id >>> 0);
  },
  aquabox_js_menu_check: function (id, checked) {
    Page.checkItem(id >>> 0, checked !== 0);
  },
  aquabox_js_menu_enable: function (id, enabled) {
    Page.enableItem(id >>> 0, enabled !== 0);
  },
  aquabox_js_client_area: function (size) {
    const area = Page.clientArea();
    HEAP32[size >> 2] = area[0];
    HEAP32[(size >> 2) + 1] = area[1];
  },
  aquabox_js_canvas: function (width, height) {
    Page.canvas(width, height);
  },
  aquabox_js_focus: function () {
    Page.focus();
  },
  aquabox_js_dialog_begin: function (caption, cx, cy, pointSize, face) {
    Page.beginDialog(UTF8ToString(caption), cx, cy, pointSize, UTF8ToString(face));
  },
  aquabox_js_dialog_icon: function (x, y, width, height, rgba) {
    Page.dialogIcon(x, y, width, height, new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)));
  },
  aquabox_js_dialog_text: function (x, y, cx, cy, text, noPrefix) {
    Page.dialogText(x, y, cx, cy, UTF8ToString(text), noPrefix !== 0);
  },
  aquabox_js_dialog_button: function (x, y, cx, cy, text, isDefault) {
    Page.dialogButton(x, y, cx, cy, UTF8ToString(text), isDefault !== 0);
  },
  aquabox_js_dialog_show: function () {
    Page.showDialog();
  },
  aquabox_js_message_box: function (text, caption) {
    Page.messageBox(UTF8ToString(text), UTF8ToString(caption));
  },
  aquabox_js_fullscreen: function (on) {
    Page.fullScreen(on !== 0);
  },
  aquabox_js_is_fullscreen: function () {
    return Page.isFullScreen() ? 1 : 0;
  },
  aquabox_js_save_picture: function (name, width, height, rgba) {
    Page.savePicture(UTF8ToString(name), width, height, HEAPU8.slice(rgba, rgba + width * height * 4));
  },
  aquabox_js_download: function (name, text, length) {
    Page.download(UTF8ToString(name), HEAPU8.slice(text, text + length));
  },
  aquabox_js_choose_file: function () {
    Page.chooseFile();
  },
  aquabox_js_copy_link: function (text, length, copied, notCopied) {
    Page.copyLink(HEAPU8.slice(text, text + length), UTF8ToString(copied), UTF8ToString(notCopied));
  },
  aquabox_js_presented: function (frames) {
    Page.presented(frames);
  },
  aquabox_js_ended: function (status, text, startAgain) {
    Page.ended(status, UTF8ToString(text), UTF8ToString(startAgain));
  },
  aquabox_js_wake: function () {
    Page.wake();
  },
});
