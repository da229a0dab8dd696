<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AnimationSave</name>
    <message>
        <source>アニメーションを保存</source>
        <translation>Save Animation</translation>
    </message>
    <message>
        <source>アニメーションを書き出しています ...</source>
        <translation>Writing the animation ...</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>%1「%2」</source>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>現在のスクリプトを保存しますか？</source>
        <translation>Save the current script?</translation>
    </message>
</context>
<context>
    <name>FiringTrace</name>
    <message>
        <source>イベント%1</source>
        <translation>Event %1</translation>
    </message>
    <message>
        <source>イベント%1: %2</source>
        <translation>Event %1: %2</translation>
    </message>
</context>
<context>
    <name>FrameTimingDialog</name>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Runivo editor ヘルプ</source>
        <translation>Runivo editor Help</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>操作の履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>最初の状態</source>
        <translation>Starting point</translation>
    </message>
</context>
<context>
    <name>ImageName</name>
    <message>
        <source>絵は%1個までしか登録できません</source>
        <translation>At most %1 pictures can be listed</translation>
    </message>
    <message>
        <source>ファイル名「%1」はShift_JISで表せない文字を含んでいます</source>
        <translation>The file name “%1” has characters that Shift_JIS cannot represent</translation>
    </message>
    <message>
        <source>ファイル名「%2」は長すぎます。半角%1文字（%1バイト）までです</source>
        <translation>The file name “%2” is too long. It may have at most %1 single-byte characters (%1 bytes)</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>言語は次にRunivo editorを起動したときに切り替わります。</source>
        <translation>The language changes the next time Runivo editor starts.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>初期設定</source>
        <translation>Initial settings</translation>
    </message>
    <message>
        <source>未定</source>
        <translation>none yet</translation>
    </message>
    <message>
        <source>キャラクタ</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Start position</translation>
    </message>
    <message>
        <source>初期速度</source>
        <translation>Initial speed</translation>
    </message>
    <message>
        <source>初期加速度</source>
        <translation>Initial accel.</translation>
    </message>
    <message>
        <source>フレームタイミング</source>
        <translation>Frame timing</translation>
    </message>
    <message>
        <source>アニメスピード</source>
        <translation>Anime speed</translation>
    </message>
    <message>
        <source>[イベント</source>
        <translation>[Event </translation>
    </message>
    <message>
        <source>%1回だけ実行</source>
        <translation>Run %1 time(s) only</translation>
    </message>
    <message>
        <source>何回でも実行</source>
        <translation>Run every time</translation>
    </message>
    <message>
        <source>実行条件</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>全ての条件が揃ったときに実行</source>
        <translation>Run when all conditions hold</translation>
    </message>
    <message>
        <source>一つでも条件が揃った時に実行</source>
        <translation>Run when any condition holds</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>場所移動</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>x速度変更</source>
        <translation>Change x speed</translation>
    </message>
    <message>
        <source>y速度変更</source>
        <translation>Change y speed</translation>
    </message>
    <message>
        <source>x加速度変更</source>
        <translation>Change x accel.</translation>
    </message>
    <message>
        <source>y加速度変更</source>
        <translation>Change y accel.</translation>
    </message>
    <message>
        <source>アニメスピード変更</source>
        <translation>Change anime speed</translation>
    </message>
    <message>
        <source>キャラクタ変更</source>
        <translation>Change character</translation>
    </message>
    <message>
        <source>サイズ変更</source>
        <translation>Change size</translation>
    </message>
    <message>
        <source>フラグ変更</source>
        <translation>Change flag</translation>
    </message>
    <message>
        <source>1増やす</source>
        <translation>add 1</translation>
    </message>
    <message>
        <source>1減らす</source>
        <translation>subtract 1</translation>
    </message>
    <message>
        <source>キャラクタを消去して終了</source>
        <translation>End and erase the character</translation>
    </message>
    <message>
        <source>キャラクタを消去しないで終了</source>
        <translation>End and keep the character</translation>
    </message>
    <message>
        <source>キャラクタのx座標が</source>
        <translation>Character&apos;s x is</translation>
    </message>
    <message>
        <source>キャラクタのy座標が</source>
        <translation>Character&apos;s y is</translation>
    </message>
    <message>
        <source>キャラクタのx速度が</source>
        <translation>Character&apos;s x speed is</translation>
    </message>
    <message>
        <source>キャラクタのy速度が</source>
        <translation>Character&apos;s y speed is</translation>
    </message>
    <message>
        <source>フレーム数が</source>
        <translation>Frame count is</translation>
    </message>
    <message>
        <source>1～10000までの乱数が</source>
        <translation>Random 1-10000 is</translation>
    </message>
    <message>
        <source>フラグ変数が</source>
        <translation>Flag is</translation>
    </message>
    <message>
        <source>%1 以上</source>
        <translation>at least %1</translation>
    </message>
    <message>
        <source>%1 以下</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>%1 と等しい</source>
        <translation>equal to %1</translation>
    </message>
    <message>
        <source>%1 と等しくない</source>
        <translation>not equal to %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>不正なファイル名です</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>オープンしたファイルが多すぎます</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>ファイルへのアクセスが拒否されました</source>
        <translation>Access to the file was denied</translation>
    </message>
    <message>
        <source>無効なドライブです</source>
        <translation>Invalid drive</translation>
    </message>
    <message>
        <source>ファイルの末尾以降を読み込みました</source>
        <translation>Read past the end of the file</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>I/O エラー (%1)</source>
        <translation>I/O error (%1)</translation>
    </message>
    <message>
        <source>ストリーム書き込みエラー</source>
        <translation>Stream write error</translation>
    </message>
    <message>
        <source>ファイル %1 を作成できません</source>
        <translation>Cannot create the file %1</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>キャラクタが未定です</source>
        <translation>The character has no picture yet</translation>
    </message>
    <message>
        <source>イベントの数が多すぎます（10個まで）</source>
        <translation>Too many events (at most 10)</translation>
    </message>
    <message>
        <source>絵の数が多すぎます（全部で255個まで）</source>
        <translation>Too many pictures (at most 255 in all)</translation>
    </message>
    <message>
        <source>%1には「&lt;/script」「&lt;script」「&lt;!--」を書けません</source>
        <translation>%1 may not contain “&lt;/script”, “&lt;script” or “&lt;!--”</translation>
    </message>
    <message>
        <source>初期設定の開始位置のx座標</source>
        <translation>The x of the start position in the initial settings</translation>
    </message>
    <message>
        <source>初期設定の開始位置のy座標</source>
        <translation>The y of the start position in the initial settings</translation>
    </message>
    <message>
        <source>イベント%1の場所移動のx座標</source>
        <translation>The x of the move in event %1</translation>
    </message>
    <message>
        <source>イベント%1の場所移動のy座標</source>
        <translation>The y of the move in event %1</translation>
    </message>
    <message>
        <source>イベント%1の実行条件%2の値</source>
        <translation>The value of condition %2 in event %1</translation>
    </message>
    <message>
        <source>書き出すコマがありません</source>
        <translation>There are no frames to write</translation>
    </message>
    <message>
        <source>保存する形式はファイル名の拡張子で決まります。.gif、.webp、.png（APNG）、.webm、.mp4 のどれかで終わる名前にしてください</source>
        <translation>The format is chosen by the file name’s extension. Use a name ending in .gif, .webp, .png (APNG), .webm or .mp4</translation>
    </message>
    <message>
        <source>MP4には透明な部分を持たせられません。背景を透明にするときは WebP、APNG（.png）か WebM で保存してください</source>
        <translation>MP4 cannot have transparent parts. For a transparent background, save as WebP, APNG (.png) or WebM</translation>
    </message>
    <message>
        <source>GIF画像</source>
        <translation>GIF image</translation>
    </message>
    <message>
        <source>WebP画像</source>
        <translation>WebP image</translation>
    </message>
    <message>
        <source>APNG画像</source>
        <translation>APNG image</translation>
    </message>
    <message>
        <source>WebM動画（VP9）</source>
        <translation>WebM video (VP9)</translation>
    </message>
    <message>
        <source>MP4動画（H.264）</source>
        <translation>MP4 video (H.264)</translation>
    </message>
    <message>
        <source>%1ファイルを作れません（%2: %3）</source>
        <translation>Cannot make the %1 file (%2: %3)</translation>
    </message>
    <message>
        <source>%1ファイルを作れません（%2）</source>
        <translation>Cannot make the %1 file (%2)</translation>
    </message>
    <message>
        <source>%1ファイルはもう閉じています</source>
        <translation>The %1 file is already closed</translation>
    </message>
    <message>
        <source>%1のコマの大きさが画面と違います</source>
        <translation>A %1 frame is not the size of the page</translation>
    </message>
    <message>
        <source>長すぎます</source>
        <translation>too long</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>configuration</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>初期設定の開始位置</source>
        <translation>The start position in the initial settings</translation>
    </message>
    <message>
        <source>初期設定の初期速度</source>
        <translation>The initial speed in the initial settings</translation>
    </message>
    <message>
        <source>初期設定の初期加速度</source>
        <translation>The initial acceleration in the initial settings</translation>
    </message>
    <message>
        <source>初期設定のサイズ</source>
        <translation>The size in the initial settings</translation>
    </message>
    <message>
        <source>初期設定のアニメスピード</source>
        <translation>The anime speed in the initial settings</translation>
    </message>
    <message>
        <source>初期設定のキャラクタ</source>
        <translation>The character in the initial settings</translation>
    </message>
    <message>
        <source>イベントの実行条件</source>
        <translation>The conditions of the events</translation>
    </message>
    <message>
        <source>フレームごとの移動</source>
        <translation>The movement in each frame</translation>
    </message>
    <message>
        <source>フレームごとの絵の切り替え</source>
        <translation>The change of picture in each frame</translation>
    </message>
    <message>
        <source>位置と実行条件の式</source>
        <translation>the expressions of the positions and the conditions</translation>
    </message>
    <message>
        <source>式として読めません</source>
        <translation>this is not an expression</translation>
    </message>
    <message>
        <source>表示する絵として使える値ではありません</source>
        <translation>this value cannot be used as a picture to show</translation>
    </message>
    <message>
        <source>イベント%1の実行条件</source>
        <translation>The conditions of event %1</translation>
    </message>
    <message>
        <source>イベント%1のプログラム</source>
        <translation>The program of event %1</translation>
    </message>
    <message>
        <source>イベント%1の場所移動</source>
        <translation>The move in event %1</translation>
    </message>
    <message>
        <source>%1のx</source>
        <translation>The x of %1</translation>
    </message>
    <message>
        <source>%1のy</source>
        <translation>The y of %1</translation>
    </message>
    <message>
        <source>%1 という名前はありません</source>
        <translation>there is nothing named %1</translation>
    </message>
    <message>
        <source>フレーム%1の計算が%2秒で終わりませんでした</source>
        <translation>Frame %1 took longer than %2 seconds to compute</translation>
    </message>
    <message>
        <source>フレーム%1の計算中でした。位置と実行条件の式を確かめて下さい</source>
        <translation>It was computing frame %1. Check the expressions of the positions and the conditions</translation>
    </message>
    <message>
        <source>プレビューの実行が異常終了しました（シグナル%1）。%2</source>
        <translation>The preview’s run ended abnormally (signal %1). %2</translation>
    </message>
    <message>
        <source>プレビューの実行が異常終了しました。%1</source>
        <translation>The preview’s run ended abnormally. %1</translation>
    </message>
    <message>
        <source>プログラムを実行する %1 を起動できませんでした</source>
        <translation>Could not start %1, which runs the program</translation>
    </message>
    <message>
        <source>JavaScript: %1（プログラムの%2行目）</source>
        <translation>JavaScript: %1 (line %2 of the program)</translation>
    </message>
    <message>
        <source>JavaScript: %1（%2）</source>
        <translation>JavaScript: %1 (%2)</translation>
    </message>
    <message>
        <source>プログラムの%1行目: %2</source>
        <translation>Line %1 of the program: %2</translation>
    </message>
    <message>
        <source>%1。%2を確かめて下さい</source>
        <translation>%1. Check %2</translation>
    </message>
    <message>
        <source>%1「%2」: %3</source>
        <translation>%1 “%2”: %3</translation>
    </message>
    <message>
        <source>%1「%2」</source>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>キャラクタの画像を変更</source>
        <translation>Change the character’s pictures</translation>
    </message>
    <message>
        <source>サイズを変更</source>
        <translation>Change the size</translation>
    </message>
    <message>
        <source>開始位置を変更</source>
        <translation>Change the start position</translation>
    </message>
    <message>
        <source>初期速度を変更</source>
        <translation>Change the initial speed</translation>
    </message>
    <message>
        <source>初期加速度を変更</source>
        <translation>Change the initial acceleration</translation>
    </message>
    <message>
        <source>フレームタイミングを変更</source>
        <translation>Change the frame timing</translation>
    </message>
    <message>
        <source>アニメスピードを変更</source>
        <translation>Change the anime speed</translation>
    </message>
    <message>
        <source>初期設定を変更</source>
        <translation>Change the initial settings</translation>
    </message>
    <message>
        <source>スクリプトを変更</source>
        <translation>Change the script</translation>
    </message>
    <message>
        <source>イベント%1を作成</source>
        <translation>Create event %1</translation>
    </message>
    <message>
        <source>イベント%1を削除</source>
        <translation>Delete event %1</translation>
    </message>
    <message>
        <source>イベント%1を変更</source>
        <translation>Change event %1</translation>
    </message>
    <message>
        <source>イベント%1の条件を変更</source>
        <translation>Change the conditions of event %1</translation>
    </message>
    <message>
        <source>イベント%1のプログラムを変更</source>
        <translation>Change the program of event %1</translation>
    </message>
    <message>
        <source>イベント%1に%2を追加</source>
        <translation>Add %2 to event %1</translation>
    </message>
    <message>
        <source>イベント%1の%2を編集</source>
        <translation>Edit %2 in event %1</translation>
    </message>
    <message>
        <source>イベント%1の%2を削除</source>
        <translation>Delete %2 from event %1</translation>
    </message>
    <message>
        <source>場所移動</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>速度変更</source>
        <translation>Change speed</translation>
    </message>
    <message>
        <source>加速度変更</source>
        <translation>Change acceleration</translation>
    </message>
    <message>
        <source>アニメスピード変更</source>
        <translation>Change anime speed</translation>
    </message>
    <message>
        <source>キャラクタ変更</source>
        <translation>Change character</translation>
    </message>
    <message>
        <source>サイズ変更</source>
        <translation>Change size</translation>
    </message>
    <message>
        <source>フラグ変更</source>
        <translation>Change flag</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>End</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>条件変更</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>初期設定の絵%1の名前</source>
        <translation>The name of picture %1 in the initial settings</translation>
    </message>
    <message>
        <source>イベント%1の絵%2の名前</source>
        <translation>The name of picture %2 in event %1</translation>
    </message>
    <message>
        <source>このスクリプトには、ページに書けない値があります</source>
        <translation>This script has values that a page cannot hold</translation>
    </message>
    <message>
        <source>それぞれのダイアログで直すまで、スクリプトを作成できません</source>
        <translation>No script can be made until each is corrected in its dialog</translation>
    </message>
    <message>
        <source>%1「%2」は式として使えません</source>
        <translation>%1 “%2” cannot be used as an expression</translation>
    </message>
    <message>
        <source>%1「%2」はページの外を指しています</source>
        <translation>%1 “%2” points outside the page</translation>
    </message>
    <message>
        <source>位置と実行条件の値に書けるのは、数（整数か小数）、w h x y vx vy ax ay fc fl の名前、+ - * / % の計算、かっこと空白だけです</source>
        <translation>Positions and condition values may hold only numbers (whole or decimal), the names w h x y vx vy ax ay fc fl, the operations + - * / %, brackets and spaces</translation>
    </message>
    <message>
        <source>絵はページのフォルダにあるファイルの名前で、「/」や「\」で始めることも、最初の「/」より前に「:」を書くこともできません</source>
        <translation>A picture is the name of a file in the page’s folder: it may not start with “/” or “\”, nor have a “:” before its first “/”</translation>
    </message>
    <message>
        <source>キャンセルしました</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>保存先はスクリプトのファイルかその画像です。スクリプトのファイルを置き換えないよう、別の名前を付けてください</source>
        <translation>That is the script’s file or one of its pictures. Choose another name, so that the script’s file is not replaced</translation>
    </message>
    <message>
        <source>書き出しのモジュール %1 を読み込めません（%2）</source>
        <translation>Cannot load the export module %1 (%2)</translation>
    </message>
    <message>
        <source>版が違います</source>
        <translation>wrong version</translation>
    </message>
    <message>
        <source>絵 %1 のファイルが大きすぎます</source>
        <translation>The file of the picture %1 is too large</translation>
    </message>
    <message>
        <source>絵 %1 が見つかりません</source>
        <translation>The picture %1 is not found</translation>
    </message>
    <message>
        <source>空のファイル名は使えません</source>
        <translation>An empty file name cannot be used</translation>
    </message>
    <message>
        <source>「%1」はファイル名に使えません（./%2 と書けます）</source>
        <translation>“%1” cannot be a file name (it can be written ./%2)</translation>
    </message>
    <message>
        <source>余分な引数「%1」があります</source>
        <translation>There is an extra argument “%1”</translation>
    </message>
    <message>
        <source>%1 が二度あります</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>%1 の値が空です</source>
        <translation>The value of %1 is empty</translation>
    </message>
    <message>
        <source>%1 の値「%2」は %3 から %4 の整数です</source>
        <translation>The value “%2” of %1 must be a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>--size の値「%1」は 幅x高さ、それぞれ 1 から %2 の整数です</source>
        <translation>The value “%1” of --size must be WIDTHxHEIGHT, each a whole number from 1 to %2</translation>
    </message>
    <message>
        <source>--encoding の値「%1」は cp932 か utf-8 です</source>
        <translation>The value “%1” of --encoding must be cp932 or utf-8</translation>
    </message>
    <message>
        <source>--dialect の値「%1」は exact か current です</source>
        <translation>The value “%1” of --dialect must be exact or current</translation>
    </message>
    <message>
        <source>--language の値「%1」は ja か en です</source>
        <translation>The value “%1” of --language must be ja or en</translation>
    </message>
    <message>
        <source>--help と --version は一緒に使えません</source>
        <translation>--help and --version cannot be used together</translation>
    </message>
    <message>
        <source>--help と --version はコマンドの前に置けません</source>
        <translation>--help and --version cannot come before a command</translation>
    </message>
    <message>
        <source>コマンドがありません</source>
        <translation>There is no command</translation>
    </message>
    <message>
        <source>コマンド「%1」はありません</source>
        <translation>There is no command “%1”</translation>
    </message>
    <message>
        <source>gif は GIF を書き出します。.gif で終わる名前にするか、ほかの形式は export で書き出してください</source>
        <translation>gif writes GIFs. Use a name ending in .gif, or write other formats with export</translation>
    </message>
    <message>
        <source>%1 がありません</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>runivo-tool --help で全部のコマンドの使い方を表示します。</source>
        <translation>runivo-tool --help shows the usage of every command.</translation>
    </message>
    <message>
        <source>%1 フレーム</source>
        <translation>%1 frames</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>オプション %1 はありません</source>
        <translation>There is no option %1</translation>
    </message>
    <message>
        <source>%1 は値を取りません</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 の値がありません</source>
        <translation>%1 has no value</translation>
    </message>
    <message>
        <source>コマンドラインを読めません（%1）</source>
        <translation>Cannot read the command line (%1)</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>全体をページに貼り付け、最後のimgの行はbodyの直下（位置を指定した要素の外）に置いて下さい。</source>
        <translation>Paste all of it into the page, and put the last line, the img, directly inside the body (outside any positioned element).</translation>
    </message>
    <message>
        <source>bodyタグの外側にペーストして下さい。</source>
        <translation>Paste it outside the body tag.</translation>
    </message>
    <message>
        <source>クリップボードにスクリプトをコピーしました。</source>
        <translation>The script is on the clipboard.</translation>
    </message>
    <message>
        <source>スクリプトを組み込んだ新規HTMLファイルを作成しました。</source>
        <translation>A new HTML file with the script in it has been written.</translation>
    </message>
    <message>
        <source>テストページ %1 を作成しましたが、ブラウザを開けませんでした</source>
        <translation>The test page %1 was written, but the browser could not be opened</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>絵 </source>
        <translation>picture </translation>
    </message>
    <message>
        <source>見つからない絵: </source>
        <translation>Pictures not found: </translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>状態: </source>
        <translation>State: </translation>
    </message>
    <message>
        <source>エラー: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>エラーで止まりました（ブラウザでは次のコマから続きます）。「最初から」でやり直せます</source>
        <translation>Stopped at an error (a browser goes on from the next frame). “Restart” starts again</translation>
    </message>
    <message>
        <source>エラーで止まりました。「最初から」でやり直せます</source>
        <translation>Stopped at an error. “Restart” starts again</translation>
    </message>
    <message>
        <source>アニメーションが終わりました</source>
        <translation>The animation has ended</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>読み込み中</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>再生中</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>イベント%1</source>
        <translation>Event %1</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>実行: </source>
        <translation>Run: </translation>
    </message>
    <message>
        <source>大きすぎて読まない絵: </source>
        <translation>Pictures too large to read: </translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>SampleCopy</name>
    <message>
        <source>サンプルを %1 にコピーできません（%2）</source>
        <translation>Cannot copy the sample to %1 (%2)</translation>
    </message>
    <message>
        <source>フォルダを作成できません</source>
        <translation>cannot create the folder</translation>
    </message>
</context>
<context>
    <name>SampleMenu</name>
    <message>
        <source>（サンプルが見つかりません）</source>
        <translation>(no samples found)</translation>
    </message>
</context>
<context>
    <name>StartPointDialog</name>
    <message>
        <source>左端</source>
        <translation>left</translation>
    </message>
    <message>
        <source>中央</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>右端</source>
        <translation>right</translation>
    </message>
    <message>
        <source>上端</source>
        <translation>top</translation>
    </message>
    <message>
        <source>下端</source>
        <translation>bottom</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>アイコン</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Runivo editor</source>
        <translation>Runivo editor</translation>
    </message>
    <message>
        <source>Version 1.00</source>
        <translation>Version 1.00</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Taddprogramdialog</name>
    <message>
        <source>プログラム追加</source>
        <translation>Add to Program</translation>
    </message>
    <message>
        <source>追加できる動作</source>
        <translation>Actions that can be added</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Tanimespeeddialog</name>
    <message>
        <source>アニメスピード設定</source>
        <translation>Anime Speed</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>表示中の絵の番号</source>
        <translation>Number of the picture shown</translation>
    </message>
    <message>
        <source>アニメスピード</source>
        <translation>Anime speed</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>フレーム毎</source>
        <translation>frames each</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Tendtypedialog</name>
    <message>
        <source>終了方法設定</source>
        <translation>How It Ends</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>End</translation>
    </message>
    <message>
        <source>キャラクタを消去して終了</source>
        <translation>End and erase the character</translation>
    </message>
    <message>
        <source>キャラクタを消去しないで終了</source>
        <translation>End and keep the character</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Teventdialog</name>
    <message>
        <source>イベント条件</source>
        <translation>Event Conditions</translation>
    </message>
    <message>
        <source>実行条件</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>条件1 変数</source>
        <translation>Condition 1 variable</translation>
    </message>
    <message>
        <source>キャラクタのx座標が</source>
        <translation>Character’s x is</translation>
    </message>
    <message>
        <source>キャラクタのy座標が</source>
        <translation>Character’s y is</translation>
    </message>
    <message>
        <source>キャラクタのx速度が</source>
        <translation>Character’s x speed is</translation>
    </message>
    <message>
        <source>キャラクタのy速度が</source>
        <translation>Character’s y speed is</translation>
    </message>
    <message>
        <source>フレーム数が</source>
        <translation>Frame count is</translation>
    </message>
    <message>
        <source>1～10000までの乱数が</source>
        <translation>Random 1-10000 is</translation>
    </message>
    <message>
        <source>フラグ変数が</source>
        <translation>Flag is</translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>条件1 値</source>
        <translation>Condition 1 value</translation>
    </message>
    <message>
        <source>条件1 比較</source>
        <translation>Condition 1 comparison</translation>
    </message>
    <message>
        <source>以上</source>
        <translation>or more</translation>
    </message>
    <message>
        <source>以下</source>
        <translation>or less</translation>
    </message>
    <message>
        <source>と等しい</source>
        <translation>exactly</translation>
    </message>
    <message>
        <source>と等しくない</source>
        <translation>anything but</translation>
    </message>
    <message>
        <source>条件2 変数</source>
        <translation>Condition 2 variable</translation>
    </message>
    <message>
        <source>条件2 値</source>
        <translation>Condition 2 value</translation>
    </message>
    <message>
        <source>条件2 比較</source>
        <translation>Condition 2 comparison</translation>
    </message>
    <message>
        <source>条件3 変数</source>
        <translation>Condition 3 variable</translation>
    </message>
    <message>
        <source>条件3 値</source>
        <translation>Condition 3 value</translation>
    </message>
    <message>
        <source>条件3 比較</source>
        <translation>Condition 3 comparison</translation>
    </message>
    <message>
        <source>条件4 変数</source>
        <translation>Condition 4 variable</translation>
    </message>
    <message>
        <source>条件4 値</source>
        <translation>Condition 4 value</translation>
    </message>
    <message>
        <source>条件4 比較</source>
        <translation>Condition 4 comparison</translation>
    </message>
    <message>
        <source>全ての条件が揃ったときに実行</source>
        <translation>Run when all conditions hold</translation>
    </message>
    <message>
        <source>一つでも条件が揃ったときに実行</source>
        <translation>Run when any condition holds</translation>
    </message>
    <message>
        <source>実行回数</source>
        <translation>Run count</translation>
    </message>
    <message>
        <source>回数を指定して実行</source>
        <translation>Run a given number of times</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>回だけ実行</source>
        <translation>time(s) only</translation>
    </message>
    <message>
        <source>何回でも実行</source>
        <translation>Run every time</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Tflagsetdialog</name>
    <message>
        <source>フラグ設定</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>1増やす</source>
        <translation>Add 1</translation>
    </message>
    <message>
        <source>1減らす</source>
        <translation>Subtract 1</translation>
    </message>
    <message>
        <source>値を指定する</source>
        <translation>Set to a value</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>指定する値</source>
        <translation>Value to set</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Tframetimingdialog</name>
    <message>
        <source>フレームタイミング設定</source>
        <translation>Frame Timing</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>フレームタイミング（ミリ秒）</source>
        <translation>Frame timing (milliseconds)</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Timagesetdialog</name>
    <message>
        <source>キャラクタ設定</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>絵のファイル名の一覧</source>
        <translation>List of picture file names</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>挿入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Timagesizedialog</name>
    <message>
        <source>イメージサイズ設定</source>
        <translation>Image Size</translation>
    </message>
    <message>
        <source>イメージサイズ</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>縦幅</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Runivo</source>
        <translation>Runivo</translation>
    </message>
    <message>
        <source>スクリプト</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>イベント作成</source>
        <translation>New Event</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>サンプルを開く</source>
        <translation>Open Sample</translation>
    </message>
    <message>
        <source>環境設定</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>言語 (Language)</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>スクリプト作成</source>
        <translation>Make Script</translation>
    </message>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>ファイルを開く ...</source>
        <translation>Open File ...</translation>
    </message>
    <message>
        <source>ファイルに上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前を付けてファイルに保存 ...</source>
        <translation>Save As ...</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>バージョン情報 ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>操作の履歴 ...</source>
        <translation>History ...</translation>
    </message>
    <message>
        <source>背景の色 ...</source>
        <translation>Background Colour ...</translation>
    </message>
    <message>
        <source>文字の色 ...</source>
        <translation>Text Colour ...</translation>
    </message>
    <message>
        <source>テスト</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>新規HTMLファイルに作成</source>
        <translation>Make New HTML File</translation>
    </message>
    <message>
        <source>クリップボードに作成</source>
        <translation>Make on Clipboard</translation>
    </message>
    <message>
        <source>新規HTMLファイルに作成（最新ブラウザ用）</source>
        <translation>Make New HTML File (Current Browsers)</translation>
    </message>
    <message>
        <source>クリップボードに作成（最新ブラウザ用）</source>
        <translation>Make on Clipboard (Current Browsers)</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>Tpreviewdialog</name>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>プレビュー画面</source>
        <translation>Preview page</translation>
    </message>
    <message>
        <source>実行の記録</source>
        <translation>Record of the run</translation>
    </message>
    <message>
        <source>color: #b00000;</source>
        <translation>color: #b00000;</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>コマ送り</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>最初から</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>×¼</source>
        <translation>×¼</translation>
    </message>
    <message>
        <source>×½</source>
        <translation>×½</translation>
    </message>
    <message>
        <source>×1</source>
        <translation>×1</translation>
    </message>
    <message>
        <source>×2</source>
        <translation>×2</translation>
    </message>
    <message>
        <source>×4</source>
        <translation>×4</translation>
    </message>
    <message>
        <source>ページ</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>640×480</source>
        <translation>640×480</translation>
    </message>
    <message>
        <source>800×600</source>
        <translation>800×600</translation>
    </message>
    <message>
        <source>1024×768</source>
        <translation>1024×768</translation>
    </message>
    <message>
        <source>1280×720</source>
        <translation>1280×720</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>軌跡を表示</source>
        <translation>Show trail</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>書き出すフレーム数</source>
        <translation>Frames to write</translation>
    </message>
    <message>
        <source>背景を透明にする</source>
        <translation>Transparent background</translation>
    </message>
    <message>
        <source>キャラクタだけを不透明にします（WebP、APNG、WebM。GIFは透明色を1つ使い、MP4は透明にできません）</source>
        <translation>Only the character is opaque (WebP, APNG, WebM; GIF uses one transparent colour, and MP4 cannot be transparent)</translation>
    </message>
    <message>
        <source>保存 ...</source>
        <translation>Save ...</translation>
    </message>
    <message>
        <source>保存するプログラムのフレームの数です。ブラウザーは10ミリ秒以下のコマを100ミリ秒で見せるため、GIFではフレームタイミングが20ミリ秒未満、WebPとAPNGでは11ミリ秒未満のとき、いくつかのフレームを1コマにまとめます。動画も1秒に100コマまでにまとめます</source>
        <translation>The number of the program’s frames to save. Browsers show frames of 10 milliseconds or less for 100 milliseconds, so several frames are merged into one below a frame timing of 20 milliseconds in a GIF and of 11 milliseconds in WebP and APNG. Videos, too, are merged to at most 100 frames a second</translation>
    </message>
</context>
<context>
    <name>Tstartpointdialog</name>
    <message>
        <source>位置設定</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>左端</source>
        <translation>left</translation>
    </message>
    <message>
        <source>中央</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>右端</source>
        <translation>right</translation>
    </message>
    <message>
        <source>上端</source>
        <translation>top</translation>
    </message>
    <message>
        <source>下端</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>位置グリッド</source>
        <translation>Position grid</translation>
    </message>
    <message>
        <source>(0+0,0+0)</source>
        <translation>(0+0,0+0)</translation>
    </message>
    <message>
        <source>指している位置</source>
        <translation>Position pointed at</translation>
    </message>
    <message>
        <source>縮尺1：</source>
        <translation>Scale 1:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>縮尺</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>x位置</source>
        <translation>x position</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>y位置</source>
        <translation>y position</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Txyacceleratedialog</name>
    <message>
        <source>加速度設定</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>グリッド幅</source>
        <translation>Grid width</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>グリッド幅の目盛り</source>
        <translation>Grid width scale</translation>
    </message>
    <message>
        <source>加速度グリッド</source>
        <translation>Acceleration grid</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>x加速度</source>
        <translation>x acceleration</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>y加速度</source>
        <translation>y acceleration</translation>
    </message>
    <message>
        <source>(0,0)</source>
        <translation>(0,0)</translation>
    </message>
    <message>
        <source>ポインタ位置</source>
        <translation>Pointer position</translation>
    </message>
    <message>
        <source>縮尺</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>等倍</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>1/2倍</source>
        <translation>Half</translation>
    </message>
    <message>
        <source>1/4倍</source>
        <translation>Quarter</translation>
    </message>
    <message>
        <source>プレビュー値 vx</source>
        <translation>Preview value vx</translation>
    </message>
    <message>
        <source>vy</source>
        <translation>vy</translation>
    </message>
    <message>
        <source>プレビュー値 vy</source>
        <translation>Preview value vy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Txyspeeddialog</name>
    <message>
        <source>速度設定</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>グリッド幅</source>
        <translation>Grid width</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>グリッド幅の目盛り</source>
        <translation>Grid width scale</translation>
    </message>
    <message>
        <source>速度グリッド</source>
        <translation>Speed grid</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>x速度</source>
        <translation>x speed</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>y速度</source>
        <translation>y speed</translation>
    </message>
    <message>
        <source>(0,0)</source>
        <translation>(0,0)</translation>
    </message>
    <message>
        <source>ポインタ位置</source>
        <translation>Pointer position</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
</TS>
