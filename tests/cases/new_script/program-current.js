<script type="text/javascript">
// This script was made by Runivo editor.
// Runivo was made by the Runivo editor team
// Don't remove these lines.

(function(){
var w, h, x, y, vx, vy, ax, ay, as, pc, ps, fl, fc, evc, pic, tID, i, cImg;

function boot(){
  cImg = document.getElementById("runivo708529b2");
  if(cImg){
    w = (document.compatMode == "CSS1Compat" ? document.documentElement : document.body).clientWidth;
    h = (document.compatMode == "CSS1Compat" ? document.documentElement : document.body).clientHeight;
    x = 0;
    y = 0;
    vx = 0;
    vy = 0;
    ax = 0;
    ay = 0;
    cImg.width = 32;
    cImg.height = 32;
    as = 1;
    pc = 1;
    ps = 0;
    fl = 0;
    fc = 0;
    evc = new Array(0)
    for(i=0;i<0;i++){
      evc[i] = 0;
    }
    pic = new Array(1)
    for(i=0;i<1;i++){
      pic[i] = new Image;
    }
    pic[0].src = "a.gif";
    tID = setInterval(pwait,1000);
  }
}

function pwait(){
  for(i=0;i<1;i++) if(!pic[i].complete) return;
  clearInterval(tID);
  cImg.src = pic[0].src;
  cImg.style.left = x + "px";
  cImg.style.top = y + "px";
  cImg.style.display = "";
  tID = setInterval(doframe,100);
}

function doframe(){
  fc++;
  vx = vx + ax;
  vy = vy + ay;
  x = x + vx;
  y = y + vy;
  cImg.src = pic[Math.floor(fc/as) % pc + ps].src;
  cImg.style.left = x + "px";
  cImg.style.top = y + "px";
}

window.addEventListener("load", boot);
})();
</script>
